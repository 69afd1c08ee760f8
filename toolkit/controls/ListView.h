#pragma once

class QListView;
class QWidget;

namespace toolkit {

// The view every list control shows its rows in: one selected row at most, rows of one height
// (so that lists of tens of thousands of rows lay out at once), and no editing in place.
QListView* newListView(QWidget* parent);

} // namespace toolkit
