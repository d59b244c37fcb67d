#pragma once

#include <optional>
#include <string>

#include "imagekit/rgb.h"

namespace morvane {

inline constexpr char kStatusConnecting[] = "Connecting to server ...";
inline constexpr char kStatusError[] = "Error connecting to server";
inline constexpr char kStatusNewVersion[] = "New version available!";
inline constexpr char kStatusNoUpdate[] = "No update available yet!";

inline constexpr imagekit::Rgb kStatusRed{255, 0, 0};
inline constexpr imagekit::Rgb kStatusGreen{70, 200, 70};
inline constexpr imagekit::Rgb kStatusOrange{255, 100, 0};

// Where the update check shows its progress and outcome: the update dialog, or the command
// line.
class UpdateDisplay {
 public:
  virtual ~UpdateDisplay() = default;
  // The status line's text; its colour changes only when one is given.
  virtual void ShowStatus(const std::string& text, std::optional<imagekit::Rgb> colour) = 0;
  // Turns the link into one that opens the address, showing the text (the address when the
  // text is empty).
  virtual void ShowDownloadLink(const std::string& address, const std::string& text) = 0;
};

}  // namespace morvane
