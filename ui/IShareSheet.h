#pragma once
// The system share sheet, behind a seam: the phone opens its chooser, the desktop copies the text to
// the clipboard and says so in a toast, tests install a recording double.
#include <functional>
#include <memory>
#include <string>

namespace Kestrune {

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void ShareText(const std::string& text) = 0;
};

class DesktopShareSheet final : public IShareSheet {
public:
    static constexpr const char* COPIED_MESSAGE = "Copied to the clipboard";

    void ShareText(const std::string& text) override;

    // The window back end's clipboard (engine::Clipboard's writer); false when the text could not
    // be put there.
    using ClipboardWriter = std::function<bool(const std::string&)>;
    static void SetClipboardWriter(ClipboardWriter writer);
};

class ShareSheet {
public:
    static IShareSheet& Get();
    // Null goes back to the desktop sheet.
    static void Set(std::unique_ptr<IShareSheet> sheet);
};

}  // namespace Kestrune
