#pragma once

#include <QListWidget>

class QSlider;

// Ready-made groups of entry controls. A host reaches their members by path, as "dbgetkey1.stextbox2".
namespace qn {

class GetKey;
class StdForms;

/// `Slabel1`, `Stextbox1`, `Slabel2`, `Stextbox2`.
class DbGetKey : public QWidget {
public:
    explicit DbGetKey(StdForms& form);
};

/// The same three times, in a frame.
class Db3GetKey : public QFrame {
public:
    explicit Db3GetKey(StdForms& form);
};

/// `Slabel1`, `Bgetkey1`, `Slabel2`, `Bgetkey2`.
class DbfGetKey : public QWidget {
public:
    explicit DbfGetKey(StdForms& form);
};

/// `Slabel1`, `Stextbox1` to `Stextbox7` with the third hidden, and `Scmdbtn1` to `Scmdbtn4`.
class DbwGetKey : public QWidget {
public:
    explicit DbwGetKey(StdForms& form);
};

/// A slider whose value goes into the box beside it, while the form's mode allows input.
class GetSlider : public QWidget {
public:
    explicit GetSlider(StdForms& form);

    QSlider* const Olecontrol1;
    GetKey* const Getkey1;
};

/// A list with the edit menu.
class LBox : public QListWidget {
public:
    explicit LBox(StdForms& form);
};

} // namespace qn
