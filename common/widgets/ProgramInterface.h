#pragma once
// What every program sets up before its first window: Qt's own Japanese
// texts, the installed fonts that stand for the Windows font names, and a
// style that shows which button has the keyboard focus, and the installed icon.

class QApplication;

namespace widgets {

// Standard buttons and dialogs read はい / いいえ / キャンセル, and "ＭＳ ゴシック",
// "ＭＳ Ｐゴシック", "ＭＳ 明朝" draw with the IPA fonts. The translator and the
// style belong to `app`.
void SetUpProgramInterface(QApplication& app);

} // namespace widgets
