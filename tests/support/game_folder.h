// A throwaway game folder with small stand-ins for the pictures and sounds the start screens load.
#pragma once
#include <cstdint>
#include <string>

#include "menus/save_record.h"

namespace testing_support {

// Creates the folder, makes it the game's file root and fills DATA/ with the shell's files:
// pictures as tiny PNGs (B16 8x8, B17 16x16 so the title picture can be told apart), the title
// tune as a short standard MIDI file, the effects as short WAV files, the ending song as a WAV.
std::string MakeGameFolder();
void RemoveGameFolder(const std::string& folder);

// A folder of its own for a program start on the build's DATA (linked in), whose first slot holds
// this record; empty when it cannot be made. The caller removes it.
std::string MakeFolderWithFirstSlot(const std::string& name, const SaveRecord& record);

// Writes the game-cleared marker file with these bytes.
void WriteMarkerFile(const std::string& bytes);

}  // namespace testing_support
