// Force-included into the engine and the game rules. SDL's headers guard themselves
// with SDL_h_, so defining it here leaves every SDL name undeclared: code that
// tries to use SDL in these layers fails to build.
#pragma once
#define SDL_h_
