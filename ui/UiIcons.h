#pragma once
// Icons and button faces drawn by the program into textures: smooth shapes (sampled 4 x 4 per pixel)
// on a clear background, so the menus need no image files. Each picture is made once, on first use,
// and lives for the rest of the run.
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/UiTexture.h"

namespace Kestrune {

class UiIcons {
public:
    enum class Icon {
        Gear,          // the settings button: a white gear on a dark disc
        SoundOn,       // a speaker with its sound waves, on a white disc
        SoundOff,      // the speaker struck through, on a grey disc
        VibrationOn,   // a phone shaking, on a white disc
        VibrationOff,  // the phone struck through, on a grey disc
        Consent,       // a shield with a tick, on a white disc
        Privacy,       // a padlock, on a white disc
        Replay,        // a circular arrow, white
        Star,          // a five-pointed star, white
        Pointer,       // a triangle pointing up, white (the progress bar's arrow)
        Disc,          // a plain white disc
    };
    static constexpr int kIconSize = 128;

    static const engine::UiTexture& Get(Icon icon);

    // A white rectangle of `width` x `height` pixels with corners of `radius` pixels (a pill when the
    // radius is half the height); tinted by the image colour. Made once per size.
    static const engine::UiTexture& RoundedRect(int width, int height, int radius);

    // Drawing, for the pictures above and tests. Shapes take a point in [-1, 1] x [-1, 1] (y up).
    using Shape = std::function<bool(float x, float y)>;
    class Painter {
    public:
        Painter(int width, int height);
        // Paints the shape over what is there, with the colour's alpha.
        void Fill(const Shape& shape, const engine::Color& color);
        // Straight-alpha pixels; clear pixels take the colour of their painted neighbours, so smooth
        // sampling shows no dark fringe.
        engine::UiTexture Finish() const;

    private:
        template <class Blend>
        void Cover(const Shape& shape, Blend blend);

        int width_;
        int height_;
        std::vector<engine::Color> pixels_;  // premultiplied
    };
};

}  // namespace Kestrune
