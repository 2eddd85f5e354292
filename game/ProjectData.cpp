/*
 * Turns the tuning JSON into a ProjectData: unknown keys are refused first, then each field is
 * read with the struct's default as its fallback and a range to keep to. Load reads the file and
 * passes its name along for error messages.
 */
#include "game/ProjectData.h"

#include "engine/core/Assets.h"
#include "game/AssetFields.h"

namespace Kestrune {

ProjectData ProjectData::FromJson(const nlohmann::json& asset, const std::string& file) {
    // A new field must be added to this list as well as read below, or assets that use it are
    // rejected.
    AssetFields::RejectUnknownKeys(
        asset,
        {"isOrthographicCamera", "comboStartColums", "comboRequireColums", "comboActiveTime", "minScaleValue",
         "maxScaleValue", "scaleStep", "platformsRotationSpeed", "playerFallTime", "playerSafeTime",
         "minReviveScore"},
        file, {});
    ProjectData data;
    data.isOrthographicCamera =
        AssetFields::BoolOr(asset, "isOrthographicCamera", data.isOrthographicCamera, file);
    data.comboStartColums =
        AssetFields::IntOr(asset, "comboStartColums", data.comboStartColums, 0, 1000, file);
    // At least one, as the bar adds 1 / comboRequireColums per ring.
    data.comboRequireColums =
        AssetFields::IntOr(asset, "comboRequireColums", data.comboRequireColums, 1, 1000, file);
    // The ball divides by this value when it drains the combo bar, so zero would break the drain.
    data.comboActiveTime =
        AssetFields::FloatOr(asset, "comboActiveTime", data.comboActiveTime, 0, 60, true, file);
    data.minScaleValue = AssetFields::FloatOr(asset, "minScaleValue", data.minScaleValue, 0, 10, true, file);
    data.maxScaleValue = AssetFields::FloatOr(asset, "maxScaleValue", data.maxScaleValue, 0, 10, true, file);
    // The check uses the final values, defaults included: an asset that gives only a maxScaleValue
    // of 0.9 fails against the default minimum of 0.95. It must come before scaleStep, whose upper
    // limit is the difference, 0.35 with the defaults.
    if (data.maxScaleValue <= data.minScaleValue) {
        throw engine::AssetError(file, "maxScaleValue", "must be above minScaleValue");
    }
    // A step wider than the band would jump over it; zero would never turn the swing round.
    data.scaleStep = AssetFields::FloatOr(asset, "scaleStep", data.scaleStep, 0,
                                          data.maxScaleValue - data.minScaleValue, true, file);
    data.platformsRotationSpeed = AssetFields::FloatOr(asset, "platformsRotationSpeed",
                                                       data.platformsRotationSpeed, -720, 720, false, file);
    data.playerFallTime =
        AssetFields::FloatOr(asset, "playerFallTime", data.playerFallTime, 0, 2, true, file);
    data.playerSafeTime =
        AssetFields::FloatOr(asset, "playerSafeTime", data.playerSafeTime, 0, 2, false, file);
    data.minReviveScore = AssetFields::IntOr(asset, "minReviveScore", data.minReviveScore, 0, 1000000, file);
    return data;
}

ProjectData ProjectData::Load(const std::string& relative) {
    return FromJson(engine::Assets::ReadJson(relative), relative);
}

}  // namespace Kestrune
