#pragma once
// Registers the ad manager's and the outside services' init module types, and the placeholder
// canvas and consent panel templates, so the project settings can list them. Call before the
// settings are read.
namespace Kestrune {

void RegisterAdsInitModules();

}  // namespace Kestrune
