// Every typed operation against its untyped twin: the operation table gives
// both names; each pair runs on equal inputs, and statuses and every record
// and output must come out equal.
#include <array>
#include <string>
#include <type_traits>

#include "tests/views/view_test_support.hpp"
#include "typedimage/views.def"

namespace views_test {
namespace {

// Runs both operations of each table row on equal inputs and compares what the two runs leave
// behind. For each scenario a Masters object holds the inputs, two TwinState objects copy them,
// and callWith picks the arguments by parameter type, so that both twins get the same slots
// although their pointer types may differ. observe then turns a run into an Observed value, in
// which transform objects are named by role because two runs may each create their own. The
// masters must outlive both states, since their transform objects are the reference for that
// naming.
const cmath_xformLinear kM{{3, -2, 2, 1, 0, 4}};
const cmath_xformLinear kN{{-1, 5, 0.5, 0, 0, 2}};
// The matrix part 1, 2, 2, 4 has determinant 1 * 4 - 2 * 2 = 0 and so no inverse; kM (2 * 4 - 1 *
// 0 = 8) and kN (0.5 * 2 = 1) have one.
const cmath_xformLinear kSingular{{1, 1, 1, 2, 2, 4}};

struct TwinScenario {
    const char* name;
    bool bound;
    int32_t ints[4];  // the int32 arguments, in order
    cstd_rect32 rectIn;
    cmath_xformLinear linearIn;
    cmath_xformLinear xformIn;
};

// Read as x, y, width, height, the Clipping integers cover columns -3 to 16 and overrun a's
// 8-pixel rows on both sides; its rectangle maps to root (-5, -2) under a's origin (10, 20).
// Refused has a negative width in the integers, a negative height in the rectangle and singular
// matrices.
const TwinScenario kScenarios[] = {
    {"Bound", true, {1, 1, 2, 2}, {11, 21, 3, 2}, kM, kN},
    {"Clipping", true, {-3, 4, 20, 2}, {5, 18, 30, 30}, kN, kM},
    {"Refused", true, {0, 0, -1, 2}, {0, 0, 2, -1}, kSingular, kSingular},
    {"Unbound", false, {0, 0, 1, 1}, {0, 0, 1, 1}, kM, kN},
};

// The inputs of one scenario; every run starts from copies of them.
struct Masters {
    // Both arms of the conditional are temporaries of the member's own type, so each view is built
    // in place and the deleted copy constructor is not needed.
    explicit Masters(const TwinScenario& s)
        : a(s.bound ? OwnedView(Alloc{8, 6, 8, 1}) : OwnedView(Unbound{})),
          b(s.bound ? OwnedView(Alloc{5, 5, 5, 1}) : OwnedView(Unbound{})), xformIn(s.xformIn), scenario(s) {
        if (s.bound) {
            EXPECT_EQ(cimg_imageConst_windowRootPixels(a.get(), 1, 2, 4, 3, nullptr), 0);
            winA = windowOf(a.get());
            winB = windowOf(b.get());
        } else {
            // With no block to window, the fields are set by hand. winA gets a root size but keeps
            // the null firstPixel of its initializer.
            a->width = 4;
            a->height = 3;
            winA.width = 2;
            winA.rootWidth = 5;
            winA.rootHeight = 5;
        }
        a.setImageOrigin(10, 20);
        b.setImageOrigin(12, 21);
        // winA was filled before the origin moved, so it is shifted here to agree with a: when
        // bound, x0 = 1 + 10 = 11 and y0 = 2 + 20 = 22.
        winA.x0 = winA.rootX + 10;
        winA.y0 = winA.rootY + 20;
        OwnedXform m(kM);
        // a's handle now shares m's object, which has to live on when m is destroyed at the end of
        // this constructor.
        EXPECT_EQ(cstd_ptrhConst_assign(&a->imageFromClient.handle, &m.get()->handle), 0);
    }
    static cimg_windowConst windowOf(const cimg_imageConst* view) {
        cimg_windowConst w{};
        EXPECT_EQ(cimg_windowConst_init(&w, view), 0);
        return w;
    }
    OwnedView a, b;
    cimg_windowConst winA{}, winB{};
    OwnedXform xformIn, xformOut;
    const TwinScenario& scenario;
};

// One run's records and outputs.
struct TwinState {
    // The copies share the masters' root and transform objects, so a handle that an operation
    // leaves alone can be recognized afterwards by its object.
    explicit TwinState(Masters& m)
        : a(m.a.get()), b(m.b.get()), winA(m.winA), winB(m.winB), rectIn(m.scenario.rectIn),
          linearIn(m.scenario.linearIn) {
        for (int i = 0; i < 4; ++i) ints[i] = m.scenario.ints[i];
        EXPECT_EQ(cstd_ptrhConst_assign(&xformIn.get()->handle, &m.xformIn.get()->handle), 0);
        EXPECT_EQ(cstd_ptrhConst_assign(&xformOut.get()->handle, &m.xformOut.get()->handle), 0);
    }
    OwnedView a, b;
    cimg_windowConst winA, winB;
    cstd_rect32 rectIn;
    // The outputs start from marker values (-9, 77 and 9), so a twin that writes an output which
    // the other leaves alone shows up as a difference.
    cstd_rect32 rectOut{-9, -9, -9, -9};
    int32_t ints[4];
    int32_t intOut = 77;
    OwnedXform xformIn, xformOut;
    cmath_xformLinear linearIn;
    cmath_xformLinear linearOut{{9, 9, 9, 9, 9, 9}};
};

// The argument of type P for the call: views and window records in order
// of appearance (A, then B), int32 values in order, one slot per output.
template <class P>
P argumentFor(TwinState& s, int& views, int& windows, int& ints) {
    using R = std::remove_cv_t<std::remove_pointer_t<P>>;
    if constexpr (std::is_same_v<P, int32_t>) {
        // ints holds four values, so an operation in the table may have at most four int32
        // parameters.
        return s.ints[ints++];
    } else if constexpr (std::is_same_v<P, int32_t*>) {
        return &s.intOut;
    } else if constexpr (std::is_same_v<P, cstd_rect32*>) {
        return &s.rectOut;
    } else if constexpr (std::is_same_v<P, const cstd_rect32*>) {
        return &s.rectIn;
    } else if constexpr (std::is_same_v<P, cmath_xformPtrhConst*>) {
        return s.xformOut.get();
    } else if constexpr (std::is_same_v<P, const cmath_xformPtrhConst*>) {
        return s.xformIn.get();
    } else if constexpr (std::is_same_v<P, cmath_xformLinear*>) {
        return &s.linearOut;
    } else if constexpr (std::is_same_v<P, const cmath_xformLinear*>) {
        return &s.linearIn;
    } else if constexpr (requires(R r) { r.imageFromClient; }) {
        // A record with an imageFromClient member counts as a view, typed or not, and the cast
        // relies on these types sharing one layout. The first view parameter gets a, a later one
        // b.
        return reinterpret_cast<P>(views++ == 0 ? s.a.get() : s.b.get());
    } else if constexpr (requires(R r) { r.firstPixel; }) {
        return reinterpret_cast<P>(windows++ == 0 ? &s.winA : &s.winB);
    } else {
        // The condition depends on P, so it fails only when a parameter type matches no branch
        // above.
        static_assert(sizeof(P) == 0, "no argument of this type");
    }
}

// P is deduced from the operation's signature. An operation taking a view, four int32 values and
// an int32 pointer receives a, ints[0] to ints[3] and &intOut; the counters carry the position
// from one argument to the next.
template <class... P>
ti_status callWith(ti_status (*operation)(P...), TwinState& s) {
    int views = 0, windows = 0, ints = 0;
    // Braced: the arguments are formed left to right.
    const std::tuple<P...> arguments{argumentFor<P>(s, views, windows, ints)...};
    return std::apply(operation, arguments);
}

// What a run leaves, with transform objects named by role: the masters'
// objects by their index, new objects by order of first appearance.
struct Observed {
    WindowFields a, b;
    const void* rootA;
    const void* rootB;
    std::array<int, 4> objects;  // a's, b's, xformIn's, xformOut's transform
    std::array<std::array<double, 6>, 4> values;
    WindowRecordState winA, winB;
    cstd_rect32 rectOut;
    int32_t intOut;
    std::array<double, 6> linearOut;
};

std::array<double, 6> valuesOf(const cmath_xformLinear& l) {
    return {l.d[0], l.d[1], l.d[2], l.d[3], l.d[4], l.d[5]};
}

Observed observe(TwinState& s, Masters& m) {
    Observed o{fieldsOf(*s.a),
               fieldsOf(*s.b),
               objectOf(s.a->root),
               objectOf(s.b->root),
               {},
               {},
               stateOf(s.winA),
               stateOf(s.winB),
               s.rectOut,
               s.intOut,
               valuesOf(s.linearOut)};
    const void* known[4] = {objectOf(m.a->imageFromClient), objectOf(m.b->imageFromClient),
                            objectOf(*m.xformIn.get()), objectOf(*m.xformOut.get())};
    const cmath_xformPtrhConst* handles[4] = {&s.a->imageFromClient, &s.b->imageFromClient, s.xformIn.get(),
                                              s.xformOut.get()};
    const void* fresh[4] = {};
    int freshCount = 0;
    for (int i = 0; i < 4; ++i) {
        const void* object = objectOf(*handles[i]);
        o.objects[i] = -1;
        // There is no break: where two masters share an object the higher index wins, in both runs
        // alike.
        for (int k = 0; k < 4; ++k) {
            if (object == known[k]) o.objects[i] = k;
        }
        if (o.objects[i] < 0) {
            // If a and xformOut end up sharing one new object, both get 10; a second new object
            // gets 11. So sharing is compared without comparing addresses across runs.
            int k = 0;
            while (k < freshCount && fresh[k] != object) ++k;
            if (k == freshCount) fresh[freshCount++] = object;
            o.objects[i] = 10 + k;
        }
        const cmath_point2d at{};
        cmath_xformLinear value{};
        EXPECT_EQ(cmath_xformPtrhConst_getLinear(handles[i], &at, &value), 0);
        o.values[i] = valuesOf(value);
    }
    return o;
}

void expectSame(const Observed& typed, const Observed& untyped) {
    EXPECT_EQ(typed.a, untyped.a);
    EXPECT_EQ(typed.b, untyped.b);
    // Roots can be compared by address, because both runs copy the same masters.
    EXPECT_EQ(typed.rootA, untyped.rootA);
    EXPECT_EQ(typed.rootB, untyped.rootB);
    EXPECT_EQ(typed.objects, untyped.objects);
    EXPECT_EQ(typed.values, untyped.values);
    EXPECT_EQ(typed.winA, untyped.winA);
    EXPECT_EQ(typed.winB, untyped.winB);
    EXPECT_EQ(typed.rectOut, untyped.rectOut);
    EXPECT_EQ(typed.intOut, untyped.intOut);
    EXPECT_EQ(typed.linearOut, untyped.linearOut);
}

struct TwinCase {
    const char* name;
    ti_status (*typed)(TwinState&);
    ti_status (*untyped)(TwinState&);
};
void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

// Uses the first two of the ten columns. The captureless lambdas hide each operation's own
// signature behind the one function pointer type of TwinCase.
#define TWIN_ROW(NAME, UNTYPED_NAME, T, KIND, FLAVOUR, SELF, VIEW, name, params, args) \
    {#NAME, [](TwinState& s) { return callWith(&NAME, s); },                           \
     [](TwinState& s) { return callWith(&UNTYPED_NAME, s); }},

const TwinCase kTwinCases[] = {TI_VIEW_EACH_TYPED_OP(TWIN_ROW)};

class TypedTwinTest : public ti_test::StandInTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TypedTwinTest, BehavesAsTheUntypedOperation) {
    const TwinCase& c = GetParam();
    for (const TwinScenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        // Declared first and so destroyed last: while the masters hold their objects, a new
        // transform cannot get one of their addresses and be mistaken for it.
        Masters masters(scenario);
        TwinState typed(masters);
        TwinState untyped(masters);
        const ti_status typedStatus = c.typed(typed);
        const ti_status untypedStatus = c.untyped(untyped);
        EXPECT_EQ(typedStatus, untypedStatus);
        expectSame(observe(typed, masters), observe(untyped, masters));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TypedTwinTest, ::testing::ValuesIn(kTwinCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views_test
