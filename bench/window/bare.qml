import QtQuick

// As little as a window can show of the game while the player does nothing: a line that crosses it, as the ticker
// does, and a figure that changes twice a second, as the resources do.
Item {
    id: root

    property real crossed: 0
    property int gold: 12345

    Text {
        id: line
        y: 24
        x: root.width - root.crossed * (root.width + width)
        font.pixelSize: 28
        color: "#f4efff"
        text: "魔物们在草地上散步，偶尔停下来看看天上的云。"
    }
    Text {
        anchors.centerIn: parent
        font.pixelSize: 40
        color: "#f4efff"
        text: "金币 " + root.gold.toLocaleString(Qt.locale("zh_CN"), "f", 0)
    }
    // At the ticker's pace, a twentieth of its way a second, and as Qt Quick moves things: on every frame.
    NumberAnimation on crossed {
        from: 0
        to: 1
        duration: 20000
        loops: Animation.Infinite
    }
    Timer {
        interval: 500
        repeat: true
        running: true
        onTriggered: root.gold += 17
    }
}
