/*
 * Builds a QIcon from one resource PNG for each listed side length.
 */
#include "app/program_icon.h"

#include <QString>

namespace morvane {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int side : kProgramIconSizes) {
    // The single arg() fills both %1 marks: 16 gives :/icons/16x16/apps/morvane.png.
    icon.addFile(QString(":/icons/%1x%1/apps/morvane.png").arg(side), QSize(side, side));
  }
  return icon;
}

}  // namespace morvane
