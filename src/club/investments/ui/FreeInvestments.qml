import QtQuick
import Kivo.Controls
import Kivo.Club
import Kivo.Engagement

// The free tab: one `ActionTile` for each way to get something for nothing.
Column {
    width: parent ? parent.width : 0
    spacing: Theme.gap

    DailyBonusInvestment {}
    WheelOfFortuneInvestmentPrefab {}
    AdsInvestment {}
    DynamicInvestmentItem {}
    PromoCodePrefab {}
}
