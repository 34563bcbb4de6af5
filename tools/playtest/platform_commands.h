// The commands that reach behind the game: its save and what the outside services answer.
#pragma once

#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {

void SetSave(Driver& driver, Line& line);
void ExpectSave(Driver& driver, Line& line);
void SetPreference(Driver& driver, Line& line);
void SetRemote(Driver& driver, Line& line);
void SetNetwork(Driver& driver, Line& line);
void SetAds(Driver& driver, Line& line);
void Restart(Driver& driver, Line& line);

}  // namespace playtest
