#pragma once

#include "App/TableContext.h"
#include "Table/CardDragManipulator.h"
#include "Table/TableInspector.h"

namespace burraco {

/// What the cards and controls of the table do. It outlives every redraw.
struct TableCommands {
    std::function<void(int id)> select;
    ui::Action clearSelection;
    std::function<void(int meldIndex)> tapMeld;
    /// Plays the one move, or lets the person choose between several.
    std::function<void(std::vector<GameAction>)> offer;

    std::function<CardDragCallbacks(int id)> cardDrag;
    std::function<CardDragCallbacks(Pile)> pileDrag;
    HandSwipe handSwipe;
    std::function<void(int direction)> turnHandPage;

    std::function<void(InspectionView)> inspect;
    ui::Action showScore, showResult, showSettings, playAgain, centerView;

    /// Opens the coach, with a first question to ask it or without.
    std::function<void(std::optional<QString> question)> showCoach;
    ui::Action playCoachMove;
    std::function<bool()> coachMoveReady;
};

// The steps of a redraw, in their order. Each adds to the scene's layers and notes there what later code looks for.
void RenderMelds(TableContext& table, const TableCommands& commands);
void RenderPiles(TableContext& table, const TableCommands& commands);
void RenderHand(TableContext& table, const TableCommands& commands);
void RenderHandControls(TableContext& table, const TableCommands& commands);
void RenderHud(TableContext& table, const TableCommands& commands);
void RenderPots(TableContext& table);
void RenderActions(TableContext& table, const TableCommands& commands);
void RenderSeats(TableContext& table);
void RenderCenterButton(TableContext& table, const TableCommands& commands);

/// Enables a button, or disables and dims it.
inline void Enable(const ui::ElementPtr& button, bool enabled) {
    button->SetEnabled(enabled);
    button->Restyle().Opacity(enabled ? 1 : 0.42);
}

} // namespace burraco
