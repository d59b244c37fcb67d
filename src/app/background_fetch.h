#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "update/update_check.h"

namespace morvane {

// Runs FetchUpdate on a thread of its own and hands the result to a callback on the thread of
// receiver. Once this object is gone the callback is never called, so a dialog that owns it may
// close while the request still runs; the request then ends unseen.
class BackgroundFetch {
 public:
  using Done = std::function<void(const UpdateCheckResult&)>;

  BackgroundFetch(QObject& receiver, Done done);
  ~BackgroundFetch();
  BackgroundFetch(const BackgroundFetch&) = delete;
  BackgroundFetch& operator=(const BackgroundFetch&) = delete;

  void Start(const std::string& url);

 private:
  struct Shared;
  std::shared_ptr<Shared> m_shared;
};

}  // namespace morvane
