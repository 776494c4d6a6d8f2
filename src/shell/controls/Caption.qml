import QtQuick
import Kivo.Controls

// A line of lesser weight.
KivoText {
    // The font leaves no room between lines.
    topPadding: 1
    bottomPadding: 1
    color: Theme.secondaryText
}
