import QtQuick
import Kivo.Controls

SliderWithTextPrefab {
    suffix: "%"
}
