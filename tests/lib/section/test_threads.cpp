// Runs in its own process: the first manager and the first use of the bar
// table happen on several threads at once. Sections verified in parallel,
// each on its own manager, give exactly what the same sections give one after
// the other.

#include "../SezioniEsempio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace calvex;

namespace {

// Everything a verification and a design step leave, as bits.
struct Esito {
    std::vector<float> valori;
    std::vector<std::string> testi;
    bool operator==(const Esito&) const = default;
};

// Section k of the workload: a beam or a column, its size and actions varied
// with k, verified and then given its code-minimum bars.
Esito verifica(int k) {
    Esito e;
    clsGenCalvex g;
    const float B = 250.0F + static_cast<float>(k % 7) * 25.0F;
    const float H = 400.0F + static_cast<float>(k % 5) * 50.0F;
    const float Mz = k % 3 == 0 ? 20.0F + static_cast<float>(k % 4) * 5.0F : 0.0F;
    g.CreaSezRett(k % 2 == 0 ? "Trave" : "Pilastro", "S", B, H, 40, 40,
                  60.0F + static_cast<float>(k % 11) * 10.0F, Mz, static_cast<float>(k % 9) * 50.0F,
                  0, 80.0F + static_cast<float>(k % 6) * 10.0F, 2, 12, 20);
    esempi::materialeC25B450C(g);
    auto s = g.SezRet(g.SezioneCorrente());
    esempi::colonna(g, *s, B, H, 40, "2f14", k % 2 == 0 ? "3f16" : "4f20", "2f14", "2f14");
    s->setfStaffe(8);
    s->setnBracciaStaffe(2);
    s->setpassoStaffe(150.0F + static_cast<float>(k % 3) * 50.0F);
    s->setAlfaStaffe(90);
    s->settetaBielle(45);
    s->setkt(0.6F);
    s->setk1(0.8F);
    s->setk2(0.5F);
    s->setk3(3.4F);
    s->setk4(0.425F);

    bool procedi = true;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", procedi, msg);
    e.testi.push_back(msg);
    if (Mz != 0.0F) {
        s->CalcolaNMDominioSezRett("Z", procedi, msg);
        s->CalcolaMrdDeviata(procedi, msg);
        e.testi.push_back(msg);
    }
    s->CalcolaWkFessure(procedi, msg);
    e.testi.push_back(msg);
    std::vector<float> N, M;
    s->Ny_Dominio(N);
    s->My_Dominio(M);
    e.valori.insert(e.valori.end(), N.begin(), N.end());
    e.valori.insert(e.valori.end(), M.begin(), M.end());
    for (const float v : {s->MrdY(), s->MrdZ(), s->MrdDeviata(), s->UtilizzoDeviata(), s->Wk(),
                          s->Vrd_cls("Z"), s->Vrsd("Z"), s->Vrcd("Z"), s->Astaffe_ml(),
                          s->AstaffeMin(), s->percAs(), s->AsMin(), s->AsMax()})
        e.valori.push_back(v);
    // The bar table: code-minimum bars, then the next set up.
    g.ImpostaFerriNorm(1, procedi, msg);
    g.aumentaFerri(1, procedi, msg);
    e.testi.push_back(s->stringaAs_inf() + "|" + msg);
    e.valori.push_back(s->As_inf());
    return e;
}

} // namespace

TEST(Thread, ParallelSectionsGiveTheSerialResults) {
    constexpr int sezioni = 64;
    constexpr int thread = 4;
    std::vector<Esito> parallelo(sezioni);
    {
        std::vector<std::jthread> squadra;
        for (int t = 0; t < thread; ++t)
            squadra.emplace_back([&, t] {
                for (int k = t; k < sezioni; k += thread)
                    parallelo[static_cast<std::size_t>(k)] = verifica(k);
            });
    }
    for (int k = 0; k < sezioni; ++k) {
        const Esito seriale = verifica(k);
        ASSERT_GT(seriale.valori.size(), 100U) << "the domain was computed";
        ASSERT_EQ(seriale.testi.front(), "") << "section " << k;
        ASSERT_EQ(parallelo[static_cast<std::size_t>(k)].testi, seriale.testi) << "section " << k;
        const auto& a = parallelo[static_cast<std::size_t>(k)].valori;
        ASSERT_EQ(a.size(), seriale.valori.size()) << "section " << k;
        EXPECT_EQ(std::memcmp(a.data(), seriale.valori.data(), a.size() * sizeof(float)), 0)
            << "section " << k;
    }
}
