#pragma once

// A control array of a window: the controls of one name, each with its index
// (Text1(8), Label14(17)). Reading an index the window does not have is a
// programming error that fails at once; nothing is ever inserted by reading.

#include <QObject>
#include <QString>

#include <map>
#include <stdexcept>
#include <vector>

namespace calvex::app {

template <typename T> class ArrayControlli {
public:
    explicit ArrayControlli(const char* nome) : nome_(QString::fromLatin1(nome)) {}
    ArrayControlli(const ArrayControlli&) = delete;
    ArrayControlli& operator=(const ArrayControlli&) = delete;

    // Adds the control of an index and names it after the array and the
    // index ("Text1_8"), so that tests and tools find it by name.
    T* Aggiungi(int indice, T* controllo) {
        if (controllo == nullptr || controlli_.count(indice) != 0)
            throw std::logic_error(errore(indice, "aggiunto due volte o nullo"));
        controllo->setObjectName(QStringLiteral("%1_%2").arg(nome_).arg(indice));
        controlli_.emplace(indice, controllo);
        return controllo;
    }

    // The control of an index the window has.
    T* operator[](int indice) const {
        const auto it = controlli_.find(indice);
        if (it == controlli_.end())
            throw std::out_of_range(errore(indice, "inesistente"));
        return it->second;
    }

    bool contains(int indice) const { return controlli_.count(indice) != 0; }
    // The control of an index, or none.
    T* value(int indice) const {
        const auto it = controlli_.find(indice);
        return it == controlli_.end() ? nullptr : it->second;
    }
    std::size_t size() const { return controlli_.size(); }
    const QString& Nome() const { return nome_; }

    // The indices of the real controls, ascending.
    std::vector<int> Indici() const {
        std::vector<int> r;
        r.reserve(controlli_.size());
        for (const auto& [i, c] : controlli_)
            r.push_back(i);
        return r;
    }

    // Iteration visits the real controls in index order.
    class iterator {
    public:
        using Base = typename std::map<int, T*>::const_iterator;
        explicit iterator(Base it) : it_(it) {}
        T* operator*() const { return it_->second; }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const iterator& altro) const { return it_ != altro.it_; }
        bool operator==(const iterator& altro) const { return it_ == altro.it_; }

    private:
        Base it_;
    };
    iterator begin() const { return iterator(controlli_.begin()); }
    iterator end() const { return iterator(controlli_.end()); }

private:
    std::string errore(int indice, const char* cosa) const {
        return (nome_ + QStringLiteral("(%1) %2").arg(indice).arg(QLatin1String(cosa)))
            .toStdString();
    }

    QString nome_;
    std::map<int, T*> controlli_;
};

} // namespace calvex::app
