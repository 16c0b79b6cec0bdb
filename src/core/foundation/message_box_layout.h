#pragma once
// The arithmetic of the program's message box: breaking the text into lines at the width of the
// hidden memo, and placing the text, the OK picture or the answer panel, and the window size.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace teclora {

struct BoxRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const BoxRect&) const = default;
};

// Fixed sizes of the box (pixels).
inline constexpr int kMessageBorder = 5;     // the blue outer panel's border
inline constexpr int kMessageTextLeft = 68;  // lblTexto
inline constexpr int kMessageTextTop = 36;
inline constexpr int kMessagePictureLeft = 16;  // Imagen
inline constexpr int kMessagePictureTop = 16;
inline constexpr int kMessagePictureSize = 32;
inline constexpr int kMessagePlaceholderWidth = 129;  // the hidden btnOK
inline constexpr int kMessagePlaceholderHeight = 49;
inline constexpr int kMessageOkWidth = 127;  // ImgOK
inline constexpr int kMessageOkHeight = 49;
inline constexpr int kMessageHoverGap = 4;       // BordeOK around ImgOK
inline constexpr int kMessageAnswerWidth = 313;  // PanelRespuesta
inline constexpr int kMessageAnswerHeight = 37;
inline constexpr int kMessageMemoWidth = 457;
// The memo's text area: its width less the frame (2 each side), the vertical scroll bar (17) and the
// edit margins (2 each side).
inline constexpr int kMessageWrapWidth = kMessageMemoWidth - 2 * 2 - 17 - 2 * 2;

struct MessageBoxLayout {
    int clientWidth = 0;
    int clientHeight = 0;
    // Rectangles in client coordinates: the inner panel starts at (kMessageBorder, kMessageBorder).
    BoxRect text;         // lblTexto
    BoxRect placeholder;  // btnOK, hidden
    BoxRect okPicture;    // ImgOK (plain message)
    BoxRect hoverFrame;   // BordeOK
    BoxRect answerPanel;  // PanelRespuesta (question)
};

// `textWidth` and `textHeight` are those of the shown text (with its leading empty line).
MessageBoxLayout layoutMessageBox(int textWidth, int textHeight, bool question);

using TextMeasure = std::function<int(std::string_view)>;

// Breaks `text` as a word-wrapping memo `width` pixels wide does: at CR LF, CR or LF; between words
// where a line would overflow (the spaces at the break stay on the line that ends); inside a word only
// when the word alone is wider than the memo. `measure` gives a text's width in pixels.
std::vector<std::string> wrapMessageText(std::string_view text, int width, const TextMeasure& measure);

// The text shown in the box: for each line, a line break and the line, so that it starts with an empty
// line. Lines are joined with "\n".
std::string messageShownText(const std::vector<std::string>& lines);

}  // namespace teclora
