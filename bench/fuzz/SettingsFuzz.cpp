// Any bytes as receipt.ini: reading never fails badly, and what is read
// writes and reads back to the same text.

#include "common/text/Cp932.h"
#include "tallyra/files/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const text::DecodeResult decoded =
        text::decodeCp932(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString input =
        decoded.ok ? decoded.text
                   : QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const tallyra::Settings once = tallyra::readSettingsText(input);
    const QString written = tallyra::settingsText(once);
    const QString again = tallyra::settingsText(tallyra::readSettingsText(written));
    // Values holding line ends or keys can change meaning when written, so
    // only a second round must be stable.
    if (tallyra::settingsText(tallyra::readSettingsText(again)) != again)
        std::abort();
    return 0;
}
