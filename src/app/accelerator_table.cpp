#include "app/accelerator_table.h"

#include "app/command_ids.h"

namespace morvane {

const std::vector<Accelerator>& Accelerators() {
  static const std::vector<Accelerator> table{
      {QKeySequence(Qt::CTRL | Qt::Key_N), kCommandNew},
      {QKeySequence(Qt::CTRL | Qt::Key_O), kCommandOpen},
      {QKeySequence(Qt::CTRL | Qt::Key_S), kCommandSaveBitmap},
      {QKeySequence(Qt::CTRL | Qt::Key_Q), kCommandExit},
      {QKeySequence(Qt::CTRL | Qt::Key_X), kCommandExit},
      {QKeySequence(Qt::CTRL | Qt::Key_Z), kCommandUndo},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), kCommandRedo},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), kCommandRedo},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), kCommandInsertSeparator},
      {QKeySequence(Qt::Key_F1), kCommandHelp},
      {QKeySequence(Qt::Key_F5), kCommandRefresh},
      {QKeySequence(Qt::Key_Delete), kCommandDeleteKey},
      {QKeySequence(Qt::CTRL | Qt::Key_G), kCommandGenerate},
      {QKeySequence(Qt::Key_F7), kCommandGenerate},
  };
  return table;
}

}  // namespace morvane
