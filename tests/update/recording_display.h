/*
 * Stands in for the display in tests: the code under test calls its two methods, and the test then
 * compares the lists whole, so a missing, extra or reordered entry fails.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "update/update_display.h"

namespace morvane::test {

// Keeps every status and link the update check shows, in order.
struct RecordingDisplay : UpdateDisplay {
  struct Status {
    std::string text;
    std::optional<imagekit::Rgb> colour;
    friend bool operator==(const Status&, const Status&) = default;
  };
  struct Link {
    std::string address;
    std::string text;
    friend bool operator==(const Link&, const Link&) = default;
  };

  void ShowStatus(const std::string& text, std::optional<imagekit::Rgb> colour) override {
    statuses.push_back({text, colour});
  }
  void ShowDownloadLink(const std::string& address, const std::string& text) override {
    links.push_back({address, text});
  }

  // Statuses and links are kept apart, so the order between a status and a link is lost.
  std::vector<Status> statuses;
  std::vector<Link> links;
};

}  // namespace morvane::test
