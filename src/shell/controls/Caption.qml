import QtQuick
import Kivo.Controls

// A line of lesser weight.
KivoText {
    color: Theme.secondaryText
}
