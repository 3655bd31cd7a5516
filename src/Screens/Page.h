#pragma once

#include "Locale/TableLocale.h"
#include "Ui/ScrollView.h"

namespace burraco {

/// A full-screen page that covers the table and takes every pointer. It is always built whole, never patched.
/// Its callbacks may dispose it, but must not destroy it before they return.
class Page {
public:
    /// Sizes are given in a unit of which this many make the page's width.
    static constexpr double DesignWidth = 412;

    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    virtual ~Page() { overlay_->Remove(); }

    const ui::ElementPtr& Overlay() const { return overlay_; }
    /// Builds the page again at the new size, unless it has been disposed.
    void Resize(double width, double height);
    /// Takes the page out of the tree. Removing its overlay comes to the same.
    void Dispose() { overlay_->Remove(); }

protected:
    Page(const ui::ElementPtr& parent, double width, double height);

    virtual void Rebuild() = 0;
    bool Disposed() const { return overlay_->Parent() == nullptr; }

    /// Empties the overlay, and works out the unit and the insets anew.
    void Reset();
    /// The strip at the top, with a back pill unless `goBack` is empty, and the wordmark.
    void Header(const QString& back, ui::Action goBack) const;
    /// Fills the page below the header.
    ui::ScrollViewPtr Body() const;

    static QString L(QAnyStringView italian, QAnyStringView english) { return TableLocale::T(italian, english); }
    static QString LF(QAnyStringView italian, QAnyStringView english, const auto&... arguments) {
        return TableLocale::F(italian, english, arguments...);
    }

    const ui::ElementPtr overlay_;
    double width_;
    double height_;
    double u_ = 0;
    /// What the device's safe area leaves free, in layout pixels.
    double top_ = 0;
    double bottom_ = 0;
};

} // namespace burraco
