import QtQuick
import Kivo.Controls

// The club's reputation out of 100.
SliderWithTextPrefab {
    countTime: 300
    onlyUseStartInitially: true
    fillColor: Theme.gold
}
