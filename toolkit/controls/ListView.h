#pragma once

#include <Qt>

class QListView;
class QWidget;

namespace toolkit {

// The role in which a list's rows give their names, as the search by letter reads them: the text
// a row shows, without the indentation that a directory list puts before it.
inline constexpr int RowNameRole = Qt::UserRole;

// The view every list control shows its rows in, with the classic list box's single selection:
// a left click or a key (an arrow, a letter) chooses a row, and nothing the user does leaves the
// list without a choice once it has one; the right and middle buttons choose nothing. A letter
// moves to the next row whose name begins with it, round past the end. With nothing chosen the
// cursor stands above the first row, so the first key chooses a row: the first, or for End and
// Page Down the row they reach from the top. An empty list with the focus shows a focus
// rectangle where its first row would be. Rows are of one height (so that lists of tens of
// thousands of rows lay out at once), and not edited in place.
QListView* newListView(QWidget* parent);

} // namespace toolkit
