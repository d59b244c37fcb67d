#pragma once

#include <QDialog>
#include <string>

#include "app/background_fetch.h"
#include "build_settings.h"
#include "update/update_dialog_state.h"

class QLabel;
class QPushButton;
class QTimer;

namespace morvane {

class LinkLabel;

// The update check: shown modally, it waits for its one-shot timer, then asks the server on a
// thread of its own and shows the outcome. Everything it shows is the state's.
class CDlgChkUpdates : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgChkUpdates(std::string updateUrl = build::UpdateFileUrl, QWidget* parent = nullptr);

  const UpdateDialogState& State() const { return m_state; }
  // "Exit", the close box and Escape all end here.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnTimer();
  void OnFetched(const UpdateCheckResult& result);
  void Draw();
  void DrawStatus();
  void DrawLink();

  UpdateDialogState m_state;
  std::string m_updateUrl;
  QTimer* m_timer = nullptr;
  QLabel* m_status = nullptr;
  LinkLabel* m_link = nullptr;
  QPushButton* m_exit = nullptr;
  BackgroundFetch m_fetch;
};

}  // namespace morvane
