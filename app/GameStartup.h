#pragma once
// The start-up flow from the "Init" scene into the game, for as long as no scene loader module does
// it: once the start-up object has run its modules' start pass, the "Game" scene is loaded (at the
// end of that frame). One call before the Init scene loads; it acts once and then removes itself.
namespace Ringfall {

void LoadGameAfterInit();

}  // namespace Ringfall
