#pragma once

#include "Platform/FileSystem.h"

#include <QTemporaryDir>

namespace burraco {

/// An empty folder that is deleted with this object.
class TempFolder {
public:
    Path Root() const { return folder_.path().toStdString(); }
    Path operator/(const Path& name) const { return Root() / name; }

private:
    QTemporaryDir folder_;
};

} // namespace burraco
