#pragma once

#include "GameCore/Seats.h"
#include "Platform/Texture.h"
#include "Widgets/FormBasics.h"

#include <array>

/// The builders of the head-up display. Each appends a small tree to `parent` and keeps nothing. `u` is the layout
/// unit; rectangles are in the parent's coordinates. Only the buttons take pointers.
namespace burraco::TableHud {

inline constexpr ui::Color Glass{0.027, 0.066, 0.047, 0.8};
inline constexpr ui::Color GlassLow = Glass.WithAlpha(0.62);
inline constexpr ui::Color Dim = FormWidgets::Mist(0.5);
inline constexpr ui::Color Faint = FormWidgets::Mist(0.22);
inline constexpr ui::Color Alert{0.86, 0.27, 0.2};

/// One line of text that lets pointers through.
ui::LabelPtr Word(const ui::ElementPtr& parent, const QString& text, double size, bool bold, ui::Color color,
                  ui::Anchor align = ui::Anchor::MiddleLeft);
/// Lifts a label off the felt, and returns its style for more.
ui::Style& Shadow(const ui::LabelPtr& label, double u);
ui::ElementPtr Panel(const ui::ElementPtr& parent, const QRectF& rect, double radius, double u);
/// Gives a button the background `idle`, and gold of this strength while it is pressed.
void PressTint(const ui::ElementPtr& button, ui::Color idle, double strength);

/// Dots of `size`, of which the one for `page` is lit and `litWidth` wide.
ui::ElementPtr PageDots(const ui::ElementPtr& parent, int page, int pages, double size, double litWidth, double gap);
/// Gives the dots of `PageDots` another size.
void SizeDots(const ui::ElementPtr& dots, int page, double size, double litWidth, double gap);

struct Score {
    /// The person's team first.
    std::array<QString, TeamCount> teams;
    std::array<int, TeamCount> points;
    std::array<QString, SeatCount> names;
    std::array<int, SeatCount> hands;
};

ui::ButtonPtr Scoreboard(const ui::ElementPtr& parent, const QRectF& rect, double u, const Score& score,
                         ui::Action details, const QString& tooltip);

struct Turn {
    /// The current step: -1 when none has begun, 3 when all are done.
    int step;
    std::array<QString, 3> names;
    QString prompt;
    /// When set, the prompt is a button that runs it.
    ui::Action help;
    bool enabled = true;
};

/// The three steps of a turn over a line of advice.
void TurnRail(const ui::ElementPtr& parent, const QRectF& rect, double u, const Turn& turn);

struct DiscButton {
    QString label;
    std::string_view glyph;
    bool brass = false;
    ui::Action click;
};

ui::ElementPtr Medallion(const ui::ElementPtr& parent, double size, bool brass, double u);
ui::ButtonPtr CornerButton(const ui::ElementPtr& parent, const QRectF& rect, double u, const DiscButton& look,
                           bool badge = false);
/// Disabled, it changes colour instead of fading.
ui::ButtonPtr MedallionButton(const ui::ElementPtr& parent, const QRectF& rect, double u, const DiscButton& look,
                              bool enabled, const QString& tooltip = {}, const QString& note = {});
ui::ButtonPtr PageArrow(const ui::ElementPtr& parent, const QRectF& rect, double u, bool next, ui::Action click,
                        const QString& tooltip);
void HandCount(const ui::ElementPtr& parent, const QRectF& rect, double u, const QString& count, int page, int pages);
ui::ButtonPtr SelectionChip(const ui::ElementPtr& parent, const QRectF& rect, double u, const QString& text,
                            ui::Action click, const QString& tooltip);

/// At most seven backs; a faint one for an empty hand.
ui::ElementPtr SeatFan(const ui::ElementPtr& parent, QPointF center, double angle, const TexturePtr& back, int count,
                       double cardWidth);

struct Seat {
    QString name;
    int count;
    /// It is this seat's turn.
    bool active;
    QString note;
    bool warn;
};

/// It turns about the middle of the chip.
ui::ElementPtr SeatChip(const ui::ElementPtr& parent, QPointF center, double u, const Seat& seat);
ui::ElementPtr MeldTag(const ui::ElementPtr& parent, const QRectF& meld, double u, const QString& notation,
                       const QString& size, bool red);

struct Team {
    QString name, summary;
    /// Shown instead of the summary where that does not fit.
    QString brief;
    int burracos, page, pages;
};

ui::ButtonPtr TeamHeader(const ui::ElementPtr& parent, const QRectF& rect, double u, const Team& team, ui::Action open,
                         const QString& tooltip);

} // namespace burraco::TableHud
