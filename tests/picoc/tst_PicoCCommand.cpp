/*
 * Builds small trees of command nodes and checks the C text the renderer makes of them, line by
 * line. A node holds a type, its text lines and pointers to child nodes; the renderer appends the
 * opening line, the children and any closing line to a string list. The table tests fix this for
 * the node types and for conditions, and the plain tests cover copying, sharing and deletion of
 * nodes. The last test sends the same fragment through two writers, one straight to text and one
 * to nodes, and expects equal program text from both.
 */
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCInterpreter.h"
#include "picoc/PicoCNodeWriter.h"
#include "picoc/PicoCTextWriter.h"

#include <QPointer>
#include <QtTest>

#include <functional>

// The code tree and its renderer: every fragment of "main.c" takes its shape from here.
class tst_PicoCCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
    // without that ending, which then runs once per row.
    void renderNode_data();
    void renderNode();
    void renderCondition_data();
    void renderCondition();
    void renderCommandsKeepsOrder();
    void constructorsAndAccessors();
    void deleteCommandsDeletesWholeSubtree();
    void destroyingANodeLeavesChildrenAlive();
    void writersAgree_data();
    void writersAgree();
};

namespace {

using Lines = QVector<QString>;

// Builds a tree from a compact description under one scratch parent, so each table row owns its nodes.
struct Tree
{
    // Parent of the nodes made here, so they go when the Tree leaves its scope. A child is linked
    // through its node's child list and is not a QObject child of that node.
    QObject scratch;
    PicoCCommand* make(PicoCCommand::Type type, const Lines& lines, const QVector<PicoCCommand*>& children = {})
    {
        return new PicoCCommand(&scratch, type, lines, children);
    }
    PicoCCommand* statement(const QString& line) { return new PicoCCommand(&scratch, line); }
};

} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on; it has to stand
// before their first use with this type.
Q_DECLARE_METATYPE(PicoCCommand::Type)

void tst_PicoCCommand::renderNode_data()
{
    QTest::addColumn<PicoCCommand::Type>("type");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<bool>("withChild");
    QTest::addColumn<QStringList>("expected");

    const QString child = QStringLiteral("x=1;");
    QTest::newRow("statement, several lines")
        << PicoCCommand::STATEMENT << Lines { "int i", "int ioc" } << false << QStringList { "int i;", "int ioc;" };
    // The type decides the closing line. A statement has none, so its children simply follow its
    // own lines.
    QTest::newRow("statement with children: own lines first, no closing line")
        << PicoCCommand::STATEMENT << Lines { "a=0" } << true << QStringList { "a=0;", child };
    QTest::newRow("statement without lines") << PicoCCommand::STATEMENT << Lines {} << false << QStringList {};
    QTest::newRow("if") << PicoCCommand::IF << Lines { "if", "aktiom!=0" } << true
                        << QStringList { "if(aktiom!=0){", child, "}" };
    // A lone "else" gets no round brackets, while a lone "if" in the condition table gives
    // "if(){", so the keyword decides here and not the number of lines.
    QTest::newRow("if as else branch") << PicoCCommand::IF << Lines { "else" } << true
                                       << QStringList { "else{", child, "}" };
    QTest::newRow("else ignores its lines")
        << PicoCCommand::ELSE << Lines { "ignored" } << true << QStringList { "else{", child, "}" };
    QTest::newRow("switch without children") << PicoCCommand::SWITCH << Lines { "iomtype[aktiom]" } << false
                                             << QStringList { "switch(iomtype[aktiom]){", "}" };
    QTest::newRow("switch reads the first line only")
        << PicoCCommand::SWITCH << Lines { "nr", "more" } << true << QStringList { "switch(nr){", child, "}" };
    QTest::newRow("case ends in break, not a brace")
        << PicoCCommand::CASE << Lines { "7" } << true << QStringList { "case 7:", child, "break;" };
    // An empty line list is accepted: the label stays blank and the break is still written.
    QTest::newRow("case without label") << PicoCCommand::CASE << Lines {} << false
                                        << QStringList { "case :", "break;" };
    QTest::newRow("while") << PicoCCommand::WHILE << Lines { "get_del(&nr)" } << true
                           << QStringList { "while(get_del(&nr)){", child, "}" };
    QTest::newRow("function without parameters")
        << PicoCCommand::FUNCTION << Lines { "void ch_tmr" } << true << QStringList { "void ch_tmr(){", child, "}" };
    // The first line carries return type and name, the second the parameter list; without a second
    // line the round brackets stay empty.
    QTest::newRow("function with parameters") << PicoCCommand::FUNCTION << Lines { "void ev_CM", "char idx" } << false
                                              << QStringList { "void ev_CM(char idx){", "}" };
    QTest::newRow("comment") << PicoCCommand::COMMENT << Lines { "one", " two" } << true
                             << QStringList { "//one", "// two", child };
    QTest::newRow("for, one blank before the bracket")
        << PicoCCommand::FOR << Lines { "i=0;i<2;i++" } << true << QStringList { "for (i=0;i<2;i++){", child, "}" };
    // Quotes, braces and outer blanks pass through untouched and just the semicolon is added, so
    // the caller has to supply text that is already valid C.
    QTest::newRow("text is copied unchanged")
        << PicoCCommand::STATEMENT << Lines { " a \"{;}\" " } << false << QStringList { " a \"{;}\" ;" };
}

void tst_PicoCCommand::renderNode()
{
    QFETCH(PicoCCommand::Type, type);
    QFETCH(Lines, lines);
    QFETCH(bool, withChild);
    QFETCH(QStringList, expected);

    Tree tree;
    QVector<PicoCCommand*> children;
    if (withChild) {
        children << tree.statement(QStringLiteral("x=1"));
    }
    PicoCCommand* node = tree.make(type, lines, children);
    // Starting with a filled list shows that rendering appends and does not clear what the caller
    // has collected so far.
    QStringList out { QStringLiteral("before") };
    PicoCInterpreter::renderCommand(out, node);
    QCOMPARE(out, QStringList { "before" } + expected);
    // Rendering leaves the node as it was.
    QCOMPARE(node->getLines(), lines);
    QCOMPARE(node->getChildren(), children);
}

void tst_PicoCCommand::renderCondition_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QString>("header");

    // The first line is the keyword, the rest are operands with the operators between them. It
    // takes a second operand to bring in the inner brackets.
    QTest::newRow("one operand is not bracketed") << Lines { "if", "aktiom!=0" } << "if(aktiom!=0){";
    QTest::newRow("and") << Lines { "if", "a", "&&", "b" } << "if((a) && (b)){";
    // Operators are joined as given, without grouping. C reads this result as p || (q && r),
    // because && binds tighter than ||.
    QTest::newRow("or then and") << Lines { "if", "p", "||", "q", "&&", "r" } << "if((p) || (q) && (r)){";
    QTest::newRow("else if") << Lines { "else if", "x" } << "else if(x){";
    QTest::newRow("else") << Lines { "else" } << "else{";
    QTest::newRow("no operand") << Lines { "if" } << "if(){";
    QTest::newRow("no lines at all") << Lines {} << "(){";
    // Operands are recognised without an operator between them: both get their brackets and a
    // blank joins them.
    QTest::newRow("two operands without operator") << Lines { "if", "a", "b" } << "if((a) (b)){";
    QTest::newRow("else if with several operands")
        << Lines { "else if", "mev&16", "||", "mev&32" } << "else if((mev&16) || (mev&32)){";
}

void tst_PicoCCommand::renderCondition()
{
    QFETCH(Lines, lines);
    QFETCH(QString, header);
    QStringList out;
    PicoCInterpreter::renderCondition(out, lines);
    QCOMPARE(out, QStringList { header });

    // The same lines sent through a node of type IF must give the same header, followed by the
    // closing brace.
    Tree tree;
    QStringList viaNode;
    PicoCInterpreter::renderCommand(viaNode, tree.make(PicoCCommand::IF, lines));
    QCOMPARE(viaNode, (QStringList { header, "}" }));
}

void tst_PicoCCommand::renderCommandsKeepsOrder()
{
    // The main loop's nine lines: nesting, else branch and trailing statement in vector order.
    Tree tree;
    PicoCCommand* loop = tree.make(PicoCCommand::WHILE, { "1" },
        { tree.make(PicoCCommand::IF, { "if", "aktiom <= ioc" }, { tree.statement("aktiom++") }),
            tree.make(PicoCCommand::ELSE, {}, { tree.statement("aktiom=0") }), tree.statement("system_cm(0)") });
    QStringList out;
    PicoCInterpreter::renderCommands(out, { tree.statement("ioc=iomcount"), loop });
    QCOMPARE(out,
        (QStringList { "ioc=iomcount;", "while(1){", "if(aktiom <= ioc){", "aktiom++;", "}", "else{", "aktiom=0;", "}",
            "system_cm(0);", "}" }));
    // mid(1) drops the assignment ahead of the loop; the rest, joined without separators, is the
    // loop as one line of program text.
    QCOMPARE(out.mid(1).join(QString()),
        QStringLiteral("while(1){if(aktiom <= ioc){aktiom++;}else{aktiom=0;}system_cm(0);}"));

    // A node may sit in two trees; rendering both renders it twice.
    PicoCCommand* shared = tree.statement("set_del(0,0)");
    QStringList twice;
    PicoCInterpreter::renderCommands(twice,
        { tree.make(PicoCCommand::CASE, { "0" }, { shared }), tree.make(PicoCCommand::CASE, { "1" }, { shared }) });
    QCOMPARE(twice, (QStringList { "case 0:", "set_del(0,0);", "break;", "case 1:", "set_del(0,0);", "break;" }));
}

void tst_PicoCCommand::constructorsAndAccessors()
{
    QObject parent;
    auto* line = new PicoCCommand(&parent, QStringLiteral("ch_tmr()"));
    QCOMPARE(line->parent(), &parent);
    QCOMPARE(line->getType(), PicoCCommand::STATEMENT);
    QCOMPARE(line->getLines(), Lines { "ch_tmr()" });
    QVERIFY(line->getChildren().isEmpty());

    Lines lines { "if", "a" };
    QVector<PicoCCommand*> children { line };
    auto* condition = new PicoCCommand(&parent, PicoCCommand::IF, lines, children);
    // The node must hold its own copies, so changes to the caller's vectors may not reach it. The
    // copied child list still points to the same child nodes.
    lines << "changed";
    children.clear();
    QCOMPARE(condition->getLines(), (Lines { "if", "a" }));
    QCOMPARE(condition->getChildren(), QVector<PicoCCommand*> { line });
    // Replacing the lines leaves the type alone, so an IF node can be turned into an else branch
    // after it was built.
    condition->setLines({ "else" });
    QCOMPARE(condition->getLines(), Lines { "else" });
    QCOMPARE(condition->getType(), PicoCCommand::IF);

    PicoCCommand empty;
    QCOMPARE(empty.parent(), nullptr);
    QVERIFY(empty.getLines().isEmpty());
    QVERIFY(empty.getChildren().isEmpty());

    // The count makes this test fail when a type is added or removed. value(8) goes by position,
    // so FOR must stay the ninth key.
    QCOMPARE(QMetaEnum::fromType<PicoCCommand::Type>().keyCount(), 9);
    QCOMPARE(QMetaEnum::fromType<PicoCCommand::Type>().value(8), int(PicoCCommand::FOR));
}

void tst_PicoCCommand::deleteCommandsDeletesWholeSubtree()
{
    // These nodes have no QObject parent, so nothing but deleteCommands frees them.
    auto* grandchild = new PicoCCommand(nullptr, QStringLiteral("c"));
    auto* child = new PicoCCommand(nullptr, PicoCCommand::IF, { "if", "b" }, { grandchild });
    auto* root = new PicoCCommand(nullptr, PicoCCommand::WHILE, { "1" }, { child });
    auto* sibling = new PicoCCommand(nullptr, QStringLiteral("d"));
    // A QPointer turns null when its object dies, so the check after the deletion touches no freed
    // memory.
    QPointer<PicoCCommand> watched[] = { grandchild, child, root, sibling };
    const QStringList names { "grandchild", "child", "root", "sibling" };
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        watched[i]->setObjectName(names.at(i));
        // destroyed is emitted from the QObject destructor while the object name can still be
        // read, which makes the order of deletion visible.
        connect(watched[i], &QObject::destroyed, this, [&order](QObject* node) { order << node->objectName(); });
    }
    PicoCCommand::deleteCommands({ root, sibling });
    for (auto& node : watched) {
        QVERIFY(node.isNull());
    }
    // Deepest nodes first, then each node, then the next tree.
    QCOMPARE(order, (QStringList { "grandchild", "child", "root", "sibling" }));
}

void tst_PicoCCommand::destroyingANodeLeavesChildrenAlive()
{
    auto* child = new PicoCCommand(nullptr, QStringLiteral("kept"));
    QPointer<PicoCCommand> watched(child);
    {
        // This node ends with the block. Its child list is no ownership, so code that destroys a
        // node without deleteCommands still has to free the children, as the delete at the end
        // does here.
        PicoCCommand parentNode(nullptr, PicoCCommand::IF, { "if", "a" }, { child });
    }
    QVERIFY(!watched.isNull());
    QStringList out;
    PicoCInterpreter::renderCommand(out, child);
    QCOMPARE(out, QStringList { "kept;" });
    delete child;
}

// Needed to keep a std::function in a table column, and placed ahead of the first addColumn that
// uses the type.
Q_DECLARE_METATYPE(std::function<void(PicoCCodeWriter&)>)

void tst_PicoCCommand::writersAgree_data()
{
    // A fragment written through a writer, and the program text it must give both straight and as rendered nodes.
    using Fragment = std::function<void(PicoCCodeWriter&)>;
    QTest::addColumn<Fragment>("fragment");
    QTest::addColumn<QString>("text");
    QTest::newRow("statements") << Fragment([](PicoCCodeWriter& out) {
        out.statement("a=1");
        out.statement("b=2");
    }) << "a=1;b=2;";
    // An else branch can be opened as type ELSE or as type IF with the keyword "else"; both give
    // the same text.
    QTest::newRow("condition, else and else-if") << Fragment([](PicoCCodeWriter& out) {
        out.open(PicoCCommand::IF, "if", "x&1");
        out.statement("f()");
        out.close();
        out.open(PicoCCommand::ELSE);
        out.close();
        out.open(PicoCCommand::IF, "else if", "y");
        out.close();
        out.open(PicoCCommand::IF, "else");
        out.statement("g()");
        out.close();
    }) << "if(x&1){f();}else{}else if(y){}else{g();}";
    // close() takes no argument, so a writer must remember its open blocks and end the innermost
    // one. After case 4 the three closes give "break;" for the case, "}" for the switch and "}"
    // for the loop, which puts the for loop back at function level.
    QTest::newRow("function, loop, switch and cases") << Fragment([](PicoCCodeWriter& out) {
        out.open(PicoCCommand::FUNCTION, "void ev_DM", "char idx");
        out.open(PicoCCommand::WHILE, "get_del(&nr)");
        out.open(PicoCCommand::SWITCH, "nr");
        out.open(PicoCCommand::CASE, "3");
        out.statement("h()");
        out.close();
        out.open(PicoCCommand::CASE, "4");
        out.close();
        out.close();
        out.close();
        out.open(PicoCCommand::FOR, "i=0;i<2;i++");
        out.close();
        out.close();
    }) << "void ev_DM(char idx){while(get_del(&nr)){switch(nr){case 3:h();break;case 4:break;}}for (i=0;i<2;i++){}}";
    // Blocks left open are closed at the end; a close with nothing open writes nothing.
    QTest::newRow("blocks left open") << Fragment([](PicoCCodeWriter& out) {
        out.close();
        out.open(PicoCCommand::SWITCH, "idx");
        // Two blocks are still open after the last statement. They end from the inside out:
        // "break;" for the case, then "}" for the switch.
        out.open(PicoCCommand::CASE, "1");
        out.statement("k()");
    }) << "switch(idx){case 1:k();break;}";
}

void tst_PicoCCommand::writersAgree()
{
    QFETCH(std::function<void(PicoCCodeWriter&)>, fragment);
    QFETCH(QString, text);

    QString straight;
    {
        // The inner scope destroys the writer before the text is compared, so blocks the fragment
        // left open must have been closed by then.
        PicoCTextWriter writer(straight);
        fragment(writer);
    }
    QCOMPARE(straight, text);

    // Parent object for the node writer, declared first so that it outlives the writer and the
    // rendering below.
    QObject owner;
    PicoCNodeWriter writer(&owner);
    fragment(writer);
    QStringList out;
    // The node writer needs no such scope: closing lines come from the renderer, so a block left
    // open is already complete as a node.
    PicoCInterpreter::renderCommands(out, writer.nodes());
    QCOMPARE(out.join(QString()), text);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_PicoCCommand)
#include "tst_PicoCCommand.moc"
