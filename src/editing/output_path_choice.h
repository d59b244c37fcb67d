#pragma once

#include "editing/editor.h"

namespace morvane {

// The output files whose names the "..." buttons of the bitmap output choose.
enum class OutputPath { BitmapFile, TrueColourBitmap, GrayedBitmap, HotBitmap };

// Asks for a bitmap file name and, unless cancelled, makes it the chosen output's path and notes
// it as chosen (Generate then writes it wherever it lies). The file is written only later, by
// Save or Generate.
void ChooseOutputPath(Editor& editor, OutputPath output);

}  // namespace morvane
