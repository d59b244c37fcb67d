/*
 * Passes library pictures from a background fill to the editor in two steps: OnDone parks a result
 * in m_waiting, and ShowWhenNoDrag moves it into the editor once no drag runs. Start remembers the
 * folder and thumbnail size it used, and FollowEditor compares them with the editor's present ones
 * to decide on another fill.
 */
#include "app/library_list_filler.h"

#include <QTimer>

#include "editing/library_commands.h"
#include "library/library_status.h"

namespace morvane {

namespace {

constexpr std::chrono::milliseconds kDragPoll{50};

}  // namespace

LibraryListFiller::LibraryListFiller(Editor& editor, QObject* parent)
    : QObject(parent),
      m_editor(editor),
      m_fill(
          [this](int done, int total) {
            m_progress = QString::fromStdString(FillProgressText(done, total));
            emit statusChanged();
          },
          [this](std::optional<LibraryListContent> content) { OnDone(std::move(content)); }) {}

void LibraryListFiller::Start() {
  m_started = true;
  // A result still parked here belongs to the earlier fill; without it, a pending ShowWhenNoDrag
  // timer returns at once.
  m_waiting.reset();
  m_folder = m_editor.Library().folder;
  m_size = LibraryListThumbnailSize(m_editor);
  m_progress = QString::fromStdString(FillProgressText(0, 0));
  m_fill.Start([folder = m_folder, size = m_size,
                cache = m_editor.Library().thumbnailCache](const FillControl& control) {
    return FillLibraryList(folder, size, *cache, control);
  });
  emit statusChanged();
}

void LibraryListFiller::FollowEditor() {
  if (!m_started) return;
  if (m_editor.Library().folder != m_folder || LibraryListThumbnailSize(m_editor) != m_size) {
    Start();
  }
}

QString LibraryListFiller::StatusText() const {
  if (IsFilling()) return m_progress;
  if (!m_started) return {};
  const LibraryRows& rows = m_editor.Library().rows;
  return QString::fromStdString(
      ShownPicturesText(static_cast<int>(rows.Items().size()), rows.AllCount()));
}

void LibraryListFiller::OnDone(std::optional<LibraryListContent> content) {
  // A fill that ends without content leaves the editor's rows alone and does not emit filled.
  if (!content) {
    emit statusChanged();
    return;
  }
  m_waiting = std::move(content);
  ShowWhenNoDrag();
}

void LibraryListFiller::ShowWhenNoDrag() {
  if (!m_waiting) return;
  if (m_editor.Drag().isDragging) {
    // Asks again every 50 ms until the drag ends, as nothing here is told of its end.
    QTimer::singleShot(kDragPoll, this, &LibraryListFiller::ShowWhenNoDrag);
    return;
  }
  ShowLibraryContent(m_editor, std::move(*m_waiting));
  m_waiting.reset();
  emit filled();
  emit statusChanged();
}

}  // namespace morvane
