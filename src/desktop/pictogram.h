#pragma once
// The program's icon (data/desktop/zavadidar.svg, built into the program),
// for the windows; the desktop entry installs the same file.
#include <QIcon>

namespace zd {

QIcon programmaPictogram();

} // namespace zd
