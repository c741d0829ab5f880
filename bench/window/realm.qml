import QtQuick

// What the game's window shows of the late realm while the player does nothing, drawn as Qt Quick draws: eleven
// creatures 80 units high that walk about the meadow, the ticker's line, and twenty figures that change twice a
// second, all moved on twenty times a second, as the game draws. A unit is a pixel of a window 1080 high.
Item {
    id: root

    readonly property real unit: Math.min(width, height) / 1080
    readonly property var creatures: ["bat", "cerberus", "crow", "doll", "dragon", "ghost", "goblin", "monkey",
                                      "mouse", "mummy", "slime"]
    property real crossed: 0
    property int step: 0
    property int gold: 12345

    Repeater {
        model: 20
        Text {
            x: (16 + (index % 2) * 340) * root.unit
            y: (90 + Math.floor(index / 2) * 46) * root.unit
            font.pixelSize: 20 * root.unit
            color: "#e8e2ff"
            text: "魔力 " + ((root.gold + index * 977) / 100).toFixed(2) + "万 / 429.60万 +" + (1316 + index)
        }
    }
    Text {
        y: 24 * root.unit
        x: root.width / 3 - root.crossed * (root.width / 3 + width)
        font.pixelSize: 28 * root.unit
        color: "#f4efff"
        text: "魔物们在草地上散步，偶尔停下来看看天上的云。"
    }
    Repeater {
        model: root.creatures
        Image {
            required property int index
            required property string modelData
            // Each walks to and fro across the meadow at its own pace, and faces the way it goes.
            readonly property real span: 560 * root.unit
            readonly property real walked: (root.step * (2 + index % 3) + index * 97) % (2 * span)
            width: 80 * root.unit
            height: 80 * root.unit
            sourceSize: Qt.size(width, height)
            source: "qrc:/creatures/" + modelData + ".svg"
            x: (walked < span ? walked : 2 * span - walked) + 10 * root.unit
            y: (560 + (index * 53) % 420) * root.unit
            mirror: walked >= span
        }
    }
    Timer {
        interval: 50
        repeat: true
        running: true
        onTriggered: {
            root.step += 1
            root.crossed = (root.crossed + 0.0025) % 1
            if (root.step % 10 === 0)
                root.gold += 17
        }
    }
}
