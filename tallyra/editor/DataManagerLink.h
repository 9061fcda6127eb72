#pragma once

#include <QString>

namespace tallyra {

// What the editor may ask of the data manager: to show itself (and reload),
// and to run one of its commands. The data manager lives in a library built
// on the editor, so the editor only knows it through this.
class DataManagerLink {
public:
    virtual ~DataManagerLink() = default;
    virtual void open() = 0;
    // Does nothing while the data manager is closed.
    virtual void writeCommand(const QString& command) = 0;
    // Closes the data manager, which keeps its placement in the settings.
    virtual void close() = 0;
};

} // namespace tallyra
