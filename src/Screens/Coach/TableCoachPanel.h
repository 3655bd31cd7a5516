#pragma once

#include "Screens/Coach/CoachServices.h"
#include "Ui/Element.h"

namespace burraco {

class CoachChat;

/// The coach's full-screen page over the table. It shows one page for all its life, the welcome or the chat, and
/// unlike the menu pages is never rebuilt, since that would lose what is being typed or awaited. Its callbacks may
/// dispose it, but must not destroy it before they return.
class TableCoachPanel {
public:
    TableCoachPanel(const ui::ElementPtr& parent, double width, double height);
    ~TableCoachPanel();

    TableCoachPanel(const TableCoachPanel&) = delete;
    TableCoachPanel& operator=(const TableCoachPanel&) = delete;

    /// `openChat` gets the question that was chosen, or an empty text.
    void Welcome(const std::function<void(QString question)>& openChat, ui::Action play);
    /// An `initialQuestion` that is not blank is sent at once.
    void Chat(CoachServices services, ui::Action close, const QString& initialQuestion = {});

    const ui::ElementPtr& Overlay() const { return overlay_; }
    /// Places the column anew; the sizes within it stay as they are.
    void Resize(double width, double height);
    /// Takes the panel out of the tree. Removing its overlay comes to the same.
    void Dispose() { overlay_->Remove(); }

private:
    void AddHeader(ui::Action goBack) const;
    void WatchKeyboard();
    void PlaceColumn() const;

    QSizeF size_;
    const double u_;
    double keyboard_ = 0;
    ui::ElementPtr overlay_;
    ui::ElementPtr column_;
    std::unique_ptr<CoachChat> chat_;
};

} // namespace burraco
