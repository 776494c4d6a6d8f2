import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// `row` is a `LoanCard`.
Panel {
    id: loan

    required property var row
    readonly property bool isLocked: row.lockedText !== ""
    readonly property color tint: row.isHeld ? Theme.gold : isLocked ? Theme.secondaryText : Theme.highlight

    signal clicked

    padding: 16
    spacing: 13

    RowLayout {
        width: parent.width
        spacing: Theme.margin

        GlyphBadge {
            glyph: "account_balance"
            tint: loan.tint
        }

        Column {
            Layout.fillWidth: true

            Heading { text: loan.row.name }
            SectionLabel { color: loan.tint; text: loan.row.bannerText }
        }

        MoneyFigure {
            Layout.preferredWidth: 132
            alignment: Text.AlignRight
            label: loan.row.loanAmounText
            money.isWhiteColor: loan.isLocked
            number: loan.row.loanLeft
            size: 24
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.border
    }

    ValueRow {
        label: "Repayment per match"

        MoneyTextPrefab { number: loan.row.repaymentAmount }
    }

    ValueRow { label: "Interest rate"; value: loan.row.interestRate + "%" }
    ValueRow { label: loan.row.isHeld ? "Left to pay" : "Term"; value: loan.row.repaymentMatchesLeft + " Matches" }

    FillBar {
        width: parent.width
        fill: loan.row.shareRepaid
        fillColor: loan.tint
        visible: loan.row.isHeld
    }

    SButton {
        width: parent.width
        primary: !loan.row.isHeld
        text: loan.row.isHeld ? "Repay Loan" : "Apply"
        visible: !loan.isLocked
        onClicked: loan.clicked()
    }

    RoundedRectangle {
        width: parent.width
        height: Theme.touch
        color: Theme.page
        radius: 10
        visible: loan.isLocked

        Row {
            anchors.centerIn: parent
            spacing: 6

            Icon { color: Theme.gold; name: "lock"; size: 18 }
            Heading { color: Theme.secondaryText; text: loan.row.lockedText }
        }
    }
}
