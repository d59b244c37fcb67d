#include "app/background_fetch.h"

#include <QMetaObject>
#include <mutex>
#include <thread>
#include <utility>

namespace morvane {

// What the request thread shares with the owner. The receiver is cleared under the lock before
// it is destroyed; a result posted before that is discarded with the receiver's own events.
struct BackgroundFetch::Shared {
  Shared(QObject& owner, Done callback) : receiver(&owner), done(std::move(callback)) {}

  std::mutex mutex;
  QObject* receiver;
  Done done;
};

BackgroundFetch::BackgroundFetch(QObject& receiver, Done done)
    : m_shared(std::make_shared<Shared>(receiver, std::move(done))) {}

BackgroundFetch::~BackgroundFetch() {
  const std::lock_guard lock(m_shared->mutex);
  m_shared->receiver = nullptr;
}

void BackgroundFetch::Start(const std::string& url) {
  std::thread([shared = m_shared, url] {
    const UpdateCheckResult result = FetchUpdate(url);
    const std::lock_guard lock(shared->mutex);
    if (!shared->receiver) return;
    QMetaObject::invokeMethod(
        shared->receiver, [shared, result] { shared->done(result); }, Qt::QueuedConnection);
  }).detach();
}

}  // namespace morvane
