#pragma once

#include <string>
#include <vector>

namespace morvane {

// A BITMAP resource of a script, as in IDB_LOGO BITMAP "res\\logo.bmp".
struct BitmapResource {
  std::string id;
  std::string path;  // as written, without its quotes
  bool operator==(const BitmapResource&) const = default;
};

// Every BITMAP resource of the script, given as the file's bytes, in file order: each line of the
// code the resource compiler reads whose second word is the keyword BITMAP in any case. Its file is the quoted text
// that ends the line, taken whole, else the line's last word.
std::vector<BitmapResource> ListBitmapResources(const std::string& script);

}  // namespace morvane
