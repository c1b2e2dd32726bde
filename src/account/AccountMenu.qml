import QtQuick
import Zelmora

// The rows that both account pages have. Children follow them on the same card.
MenuCard {
    id: menu

    required property AccountPage page

    MenuRow { control: menu.page.starButton; label: menu.page.starButtonText; glyph: "star_border" }
    MenuRow { control: menu.page.routineHistoryButton; label: menu.page.routineHistoryButtonText; glyph: "history" }
    MenuRow { control: menu.page.FeedbackButton; label: menu.page.FeedbackButtonText; glyph: "chat_bubble_outline" }
}
