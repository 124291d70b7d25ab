#pragma once

#include <QCoreApplication>

/// Our own texts are written in English and looked up in the Traditional Chinese catalogue, which the program
/// consults unless the English switch is on. Each screen or class that shows texts has a context of its own in the
/// catalogue, so that one English word may carry a different Chinese word on two screens, as Qt's own `tr` does.
/// A source file declares its context once, in its unnamed namespace, as a struct of the same name:
///
///     struct OrderScreenTexts {
///         Q_DECLARE_TR_FUNCTIONS(OrderScreenTexts)
///     };
///
/// and says `OrderScreenTexts::tr("Clear")`. The files of one screen declare the same context. The struct and the
/// context share their name so that the catalogue's tool files each text under it even where it cannot follow the
/// class that the call stands in. A text kept in a table and translated where it is shown is marked
/// `QT_TRANSLATE_NOOP("OrderScreenTexts", "…")` with the context of the file that translates it. Field captions are
/// marked with the context "FieldCaptions" and the launcher's menu captions with "Menu", which the workspace and the
/// menu look up.
