import QtQuick
import Kivo.Controls
import Kivo.Shell

BuildTeamVantrellSceneBase {
    id: scene

    TeamBuilderFrame {
        fields: [
            LabelledField {
                width: (parent.width - Theme.gap) / 2
                label: "Home country"

                KivoDropdown {
                    objectName: "country"
                    currentIndex: scene.countryIndex
                    options: scene.countryOptions
                    onSelected: index => scene.onCountryChanged(index)
                }
            },
            LabelledField {
                width: (parent.width - Theme.gap) / 2
                label: "Home city"

                KivoDropdown {
                    objectName: "city"
                    currentIndex: scene.cityIndex
                    options: scene.cityOptions
                    onSelected: index => scene.onCityChanged(index)
                }
            }
        ]
    }
}
