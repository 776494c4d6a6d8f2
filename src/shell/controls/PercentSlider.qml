import QtQuick
import Kivo.Controls

SliderWithTextPrefab {
    onlyUseStartInitially: true
    suffix: "%"
}
