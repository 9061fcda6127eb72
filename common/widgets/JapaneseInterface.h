#pragma once
// What every program sets up before its first window: Qt's own Japanese
// texts and the installed fonts that stand for the Windows font names.

class QApplication;

namespace widgets {

// Standard buttons and dialogs read はい / いいえ / キャンセル, and "ＭＳ ゴシック",
// "ＭＳ Ｐゴシック", "ＭＳ 明朝" draw with the IPA fonts. The translator belongs
// to `app`.
void SetUpJapaneseInterface(QApplication& app);

} // namespace widgets
