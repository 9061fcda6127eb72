#pragma once

#include "tallyra/imagereading/TextRecognizer.h"

#include <QString>

#include <memory>

namespace tallyra::imagereading {

// The folder the recognition models are read from: TESSDATA_PREFIX when
// set, else where Debian installs them.
QString modelFolder();

// The recognition engine with its Japanese model, read on this machine.
class EngineRecognizer : public TextRecognizer {
public:
    // The engine with the Japanese script model ("Japanese", or "jpn" when
    // only that is installed); null with `error` naming the package to
    // install when neither is in the model folder.
    static std::unique_ptr<EngineRecognizer> create(QString& error);
    ~EngineRecognizer() override;

    RecognisedPage recognise(const QImage& image) override;

private:
    struct Engine;
    explicit EngineRecognizer(std::unique_ptr<Engine> engine);
    std::unique_ptr<Engine> m_engine;
};

} // namespace tallyra::imagereading
