/*
 * Holds the one installed share sheet and implements the desktop sheet, which copies text through
 * engine::Clipboard.
 */
#include "ui/IShareSheet.h"

#include "engine/core/Debug.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceServices.h"
#include "ui/FloatingMessage.h"

namespace Kestrune {

namespace {
// Created on first use with a desktop sheet. Set never stores null, so Get can dereference without
// a check.
std::unique_ptr<IShareSheet>& Installed() {
    static std::unique_ptr<IShareSheet> sheet = std::make_unique<DesktopShareSheet>();
    return sheet;
}
}  // namespace

void DesktopShareSheet::SetClipboardWriter(ClipboardWriter writer) {
    engine::Clipboard::SetWriter(std::move(writer));
}

void DesktopShareSheet::ShareText(const std::string& text) {
    if (!engine::Clipboard::SetText(text)) {
        engine::Debug::LogWarning("ShareSheet: no clipboard is available; the text is not shared");
        return;
    }
    // The framework's toast when it runs, else the device's own.
    if (FloatingMessage::Instance())
        FloatingMessage::ShowMessage(COPIED_MESSAGE);
    else
        engine::DeviceServices::Get().ShowToast(COPIED_MESSAGE);
}

IShareSheet& ShareSheet::Get() {
    return *Installed();
}

// Replacing the sheet destroys the previous one, so a reference obtained from Get must not be kept
// across this call.
void ShareSheet::Set(std::unique_ptr<IShareSheet> sheet) {
    Installed() = sheet ? std::move(sheet) : std::make_unique<DesktopShareSheet>();
}

}  // namespace Kestrune
