import QtQuick

// The one live text field. It lies over whichever input is being edited, for the sake of the keyboard, the input
// method and the clipboard; the window passes the pointer on to it.
Item {
    id: editor

    // The input's text area, from this item's corner. The item itself is only the part that is on screen.
    property rect area
    property bool multiline
    property alias text: field.text
    property alias font: field.font
    property alias ink: field.color
    property alias selection: field.selectionColor
    property alias selectedInk: field.selectedTextColor

    signal edited
    signal finished

    function begin() {
        field.scrolled = Qt.point(0, 0)
        field.cursorPosition = field.length
        field.forceActiveFocus()
        field.revealCursor()
    }
    function end() { field.focus = false }
    function placeCursor(x: real, y: real) { field.cursorPosition = field.positionAt(x - field.x, y - field.y) }
    function selectTo(x: real, y: real) { field.moveCursorSelection(field.positionAt(x - field.x, y - field.y)) }
    function selectAll() { field.selectAll() }
    function paste() { field.paste() }
    function clear() { field.remove(0, field.length) }
    function copy() {
        if (field.selectionStart === field.selectionEnd)
            field.selectAll()
        field.copy()
    }

    clip: true

    TextEdit {
        id: field

        property point scrolled

        function revealCursor() {
            const cursor = cursorRectangle
            const across = Math.max(Math.min(scrolled.x, cursor.left), cursor.right - editor.area.width)
            const down = Math.max(Math.min(scrolled.y, cursor.top), cursor.bottom - editor.area.height)
            scrolled = Qt.point(Math.max(0, across), editor.multiline || lineCount > 1 ? Math.max(0, down) : 0)
        }
        function finishOnEnter(event) {
            event.accepted = !editor.multiline
            if (event.accepted)
                editor.finished()
        }

        x: editor.area.x - scrolled.x
        y: editor.area.y - scrolled.y + (editor.multiline || lineCount > 1 ? 0 : (editor.area.height - height) / 2)
        width: editor.area.width
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.WrapAnywhere
        persistentSelection: true

        onTextChanged: editor.edited()
        onCursorRectangleChanged: revealCursor()
        Keys.onReturnPressed: event => finishOnEnter(event)
        Keys.onEnterPressed: event => finishOnEnter(event)
    }
}
