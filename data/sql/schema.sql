-- Lumaro database schema.
-- Declared types name the field kinds the record classes read: VARCHAR(n) text of width n,
-- LONGTEXT memo, INTEGER long, SMALLINT short, DOUBLE floating, DATETIME date (ISO text
-- YYYY-MM-DD; the zero date is NULL). Text compares without regard to case, as the keys always did.

PRAGMA user_version = 1;

-- Athletes.
CREATE TABLE Anagrafica (
    CodiceSoggetto VARCHAR(5) COLLATE NOCASE CHECK(length(CodiceSoggetto) <= 5),
    RagioneSociale VARCHAR(50) COLLATE NOCASE CHECK(length(RagioneSociale) <= 50),
    Indirizzo VARCHAR(50) COLLATE NOCASE CHECK(length(Indirizzo) <= 50),
    CAP VARCHAR(5) COLLATE NOCASE CHECK(length(CAP) <= 5),
    Citta VARCHAR(50) COLLATE NOCASE CHECK(length(Citta) <= 50),
    Provincia VARCHAR(2) COLLATE NOCASE CHECK(length(Provincia) <= 2),
    Nazione VARCHAR(5) COLLATE NOCASE CHECK(length(Nazione) <= 5),
    CodiceFiscale VARCHAR(16) COLLATE NOCASE CHECK(length(CodiceFiscale) <= 16),
    PartitaIVA VARCHAR(20) COLLATE NOCASE CHECK(length(PartitaIVA) <= 20),
    Telefono VARCHAR(30) COLLATE NOCASE CHECK(length(Telefono) <= 30),
    TelefonoMobile VARCHAR(30) COLLATE NOCASE CHECK(length(TelefonoMobile) <= 30),
    Fax VARCHAR(30) COLLATE NOCASE CHECK(length(Fax) <= 30),
    Email VARCHAR(50) COLLATE NOCASE CHECK(length(Email) <= 50),
    WebPage VARCHAR(50) COLLATE NOCASE CHECK(length(WebPage) <= 50),
    Ditta VARCHAR(50) COLLATE NOCASE CHECK(length(Ditta) <= 50),
    DataNascita DATETIME,
    Sesso VARCHAR(1) COLLATE NOCASE CHECK(length(Sesso) <= 1),
    Peso DOUBLE,
    Statura DOUBLE,
    Morfologia VARCHAR(50) COLLATE NOCASE CHECK(length(Morfologia) <= 50),
    AttivitaSportiva VARCHAR(50) COLLATE NOCASE CHECK(length(AttivitaSportiva) <= 50),
    AnniAttivita INTEGER,
    NoteSoggetto LONGTEXT,
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (CodiceSoggetto)
);

-- Programme headers: one row per training programme.
CREATE TABLE TestataAllenamenti (
    NumeroAllenamento INTEGER,
    CodiceSoggetto VARCHAR(5) COLLATE NOCASE CHECK(length(CodiceSoggetto) <= 5),
    IDAllenamento VARCHAR(2) COLLATE NOCASE CHECK(length(IDAllenamento) <= 2),
    DataAllenamento DATETIME,
    Qualifica VARCHAR(5) COLLATE NOCASE CHECK(length(Qualifica) <= 5),
    Ciclicita VARCHAR(1) COLLATE NOCASE CHECK(length(Ciclicita) <= 1),
    Periodizzazione VARCHAR(5) COLLATE NOCASE CHECK(length(Periodizzazione) <= 5),
    Stampato VARCHAR(1) COLLATE NOCASE CHECK(length(Stampato) <= 1),
    UltimoAllenamento INTEGER,
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (NumeroAllenamento)
);

-- Programme workouts: one row per stored workout ("0" to "6"), the rows as one text.
CREATE TABLE DettaglioAllenamenti (
    NumeroAllenamento INTEGER,
    FlagAllenamento VARCHAR(1) COLLATE NOCASE CHECK(length(FlagAllenamento) <= 1),
    Tipologia VARCHAR(5) COLLATE NOCASE CHECK(length(Tipologia) <= 5),
    Specialita VARCHAR(5) COLLATE NOCASE CHECK(length(Specialita) <= 5),
    CaricoMinimo DOUBLE,
    CaricoMassimo DOUBLE,
    CaricoLimite DOUBLE,
    PercentualeScarico SMALLINT,
    Esercizi LONGTEXT,
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (NumeroAllenamento, FlagAllenamento)
);

-- Exercises.
CREATE TABLE TabEsercizi (
    EsNum VARCHAR(3) COLLATE NOCASE CHECK(length(EsNum) <= 3),
    EsDescrizione VARCHAR(30) COLLATE NOCASE CHECK(length(EsDescrizione) <= 30),
    EsStretch VARCHAR(5) COLLATE NOCASE CHECK(length(EsStretch) <= 5),
    EsPerM DOUBLE,
    EsPerF DOUBLE,
    EsImg VARCHAR(255) COLLATE NOCASE CHECK(length(EsImg) <= 255),
    EsNote LONGTEXT,
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (EsNum)
);

-- Equipment, modalities (speed settings, distances) and grips, in number order by kind.
CREATE TABLE TabAttrezzi (
    AtNum VARCHAR(3) COLLATE NOCASE CHECK(length(AtNum) <= 3),
    AtDescrizione VARCHAR(30) COLLATE NOCASE CHECK(length(AtDescrizione) <= 30),
    AtMnemo VARCHAR(10) COLLATE NOCASE CHECK(length(AtMnemo) <= 10),
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (AtNum)
);

-- Training qualities with their COR (linear), LUN and PIR (pyramidal) blocks.
CREATE TABLE TabQualita (
    Q_NUMB VARCHAR(3) COLLATE NOCASE CHECK(length(Q_NUMB) <= 3),
    Q_NAME VARCHAR(30) COLLATE NOCASE CHECK(length(Q_NAME) <= 30),
    Q_MNEM VARCHAR(11) COLLATE NOCASE CHECK(length(Q_MNEM) <= 11),
    Q_UM VARCHAR(2) COLLATE NOCASE CHECK(length(Q_UM) <= 2),
    Q_PAUS VARCHAR(5) COLLATE NOCASE CHECK(length(Q_PAUS) <= 5),
    Q_CORC1 DOUBLE,
    Q_CORC2 DOUBLE,
    Q_CORR1 DOUBLE,
    Q_CORR2 DOUBLE,
    Q_CORSE DOUBLE,
    Q_CORVE VARCHAR(1) COLLATE NOCASE CHECK(length(Q_CORVE) <= 1),
    Q_CORRE VARCHAR(5) COLLATE NOCASE CHECK(length(Q_CORRE) <= 5),
    Q_LUNC1 DOUBLE,
    Q_LUNC2 DOUBLE,
    Q_LUNR1 DOUBLE,
    Q_LUNR2 DOUBLE,
    Q_LUNSE DOUBLE,
    Q_LUNVE VARCHAR(1) COLLATE NOCASE CHECK(length(Q_LUNVE) <= 1),
    Q_LUNRE VARCHAR(4) COLLATE NOCASE CHECK(length(Q_LUNRE) <= 4),
    Q_PIRC1 DOUBLE,
    Q_PIRC2 DOUBLE,
    Q_PIRC3 DOUBLE,
    Q_PIRC4 DOUBLE,
    Q_PIRC5 DOUBLE,
    Q_PIRC6 DOUBLE,
    Q_PIRC7 DOUBLE,
    Q_PIRR1 DOUBLE,
    Q_PIRR2 DOUBLE,
    Q_PIRR3 DOUBLE,
    Q_PIRR4 DOUBLE,
    Q_PIRR5 DOUBLE,
    Q_PIRR6 DOUBLE,
    Q_PIRR7 DOUBLE,
    Q_PIRVE VARCHAR(1) COLLATE NOCASE CHECK(length(Q_PIRVE) <= 1),
    Q_PIRRE VARCHAR(5) COLLATE NOCASE CHECK(length(Q_PIRRE) <= 5),
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (Q_NUMB)
);

-- Coded lists: "001" typologies, "002" qualifications, "003" periodisations, "004" cyclicities.
CREATE TABLE TabVarie (
    IDTabella VARCHAR(3) COLLATE NOCASE CHECK(length(IDTabella) <= 3),
    Codice VARCHAR(5) COLLATE NOCASE CHECK(length(Codice) <= 5),
    Descrizione VARCHAR(50) COLLATE NOCASE CHECK(length(Descrizione) <= 50),
    Numero DOUBLE,
    PRIMARY KEY (IDTabella, Codice)
);

-- Speciality templates: a workout of twenty rows per typology and speciality.
CREATE TABLE Specialita (
    CodTipologia VARCHAR(5) COLLATE NOCASE CHECK(length(CodTipologia) <= 5),
    CodElemento VARCHAR(5) COLLATE NOCASE CHECK(length(CodElemento) <= 5),
    DesElemento VARCHAR(50) COLLATE NOCASE CHECK(length(DesElemento) <= 50),
    Esercizi LONGTEXT,
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (CodTipologia, CodElemento)
);

-- Units of measure with the rounding step and display mask of their loads.
CREATE TABLE TabUnitaMisura (
    CODUM VARCHAR(2) COLLATE NOCASE CHECK(length(CODUM) <= 2),
    DESUM VARCHAR(30) COLLATE NOCASE CHECK(length(DESUM) <= 30),
    ARROTONDAMENTO DOUBLE,
    MASKUM VARCHAR(9) COLLATE NOCASE CHECK(length(MASKUM) <= 9),
    PRIMARY KEY (CODUM)
);

-- Formula sets for line and training quantity and intensity.
CREATE TABLE Formule (
    Id VARCHAR(2) COLLATE NOCASE CHECK(length(Id) <= 2),
    FQta VARCHAR(150) COLLATE NOCASE CHECK(length(FQta) <= 150),
    FInt VARCHAR(150) COLLATE NOCASE CHECK(length(FInt) <= 150),
    TotQta VARCHAR(150) COLLATE NOCASE CHECK(length(TotQta) <= 150),
    TotInt VARCHAR(150) COLLATE NOCASE CHECK(length(TotInt) <= 150),
    PRIMARY KEY (Id)
);

-- Exercise filters: the equipment and modality ranges an exercise allows.
CREATE TABLE EsFiltro (
    EsNum VARCHAR(3) COLLATE NOCASE CHECK(length(EsNum) <= 3),
    DaAt VARCHAR(3) COLLATE NOCASE CHECK(length(DaAt) <= 3),
    AdAt VARCHAR(3) COLLATE NOCASE CHECK(length(AdAt) <= 3),
    DaMd VARCHAR(3) COLLATE NOCASE CHECK(length(DaMd) <= 3),
    AdMd VARCHAR(3) COLLATE NOCASE CHECK(length(AdMd) <= 3),
    Um VARCHAR(2) COLLATE NOCASE CHECK(length(Um) <= 2),
    UserName VARCHAR(20) COLLATE NOCASE CHECK(length(UserName) <= 20),
    DataMod DATETIME,
    PRIMARY KEY (EsNum, DaAt)
);

-- Last confirmed training of each programme.
CREATE TABLE UltimaSeduta (
    NumeroAllenamento INTEGER,
    UltimaSeduta INTEGER,
    PRIMARY KEY (NumeroAllenamento)
);

-- Limit loads by qualification, sex and age bound (reference data).
CREATE TABLE CaricoLimite (
    Codice VARCHAR(5) COLLATE NOCASE CHECK(length(Codice) <= 5),
    Tipo VARCHAR(1) COLLATE NOCASE CHECK(length(Tipo) <= 1),
    AnnoLimite VARCHAR(3) COLLATE NOCASE CHECK(length(AnnoLimite) <= 3),
    CaricoLimite DOUBLE,
    PRIMARY KEY (Codice, Tipo, AnnoLimite)
);

-- Print queue.
CREATE TABLE ElencoAllenamenti (
    NumeroAllenamento INTEGER,
    Stampato VARCHAR(1) COLLATE NOCASE CHECK(length(Stampato) <= 1),
    PRIMARY KEY (NumeroAllenamento)
);

-- Chart queue.
CREATE TABLE GraficoAllenamenti (
    NumeroAllenamento INTEGER,
    Stampato VARCHAR(1) COLLATE NOCASE CHECK(length(Stampato) <= 1),
    PRIMARY KEY (NumeroAllenamento)
);

-- Scratch table of the linear viewer: the composed lines of one training; no key.
CREATE TABLE VSKORM01 (
    ID INTEGER,
    Esercizio VARCHAR(30) COLLATE NOCASE CHECK(length(Esercizio) <= 30),
    Attrezzo VARCHAR(10) COLLATE NOCASE CHECK(length(Attrezzo) <= 10),
    Modalita VARCHAR(10) COLLATE NOCASE CHECK(length(Modalita) <= 10),
    Impugnatura VARCHAR(10) COLLATE NOCASE CHECK(length(Impugnatura) <= 10),
    Um VARCHAR(2) COLLATE NOCASE CHECK(length(Um) <= 2),
    Kg VARCHAR(9) COLLATE NOCASE CHECK(length(Kg) <= 9),
    Ripetizioni SMALLINT,
    Recupero VARCHAR(10) COLLATE NOCASE CHECK(length(Recupero) <= 10),
    Velocita VARCHAR(4) COLLATE NOCASE CHECK(length(Velocita) <= 4),
    Serie SMALLINT,
    Pausa VARCHAR(10) COLLATE NOCASE CHECK(length(Pausa) <= 10),
    Stretch VARCHAR(10) COLLATE NOCASE CHECK(length(Stretch) <= 10),
    Img VARCHAR(255) COLLATE NOCASE CHECK(length(Img) <= 255)
);

-- Stored queries, each in key order (numbers by their value) so that a reader taking the first row
-- always takes the same one.
CREATE VIEW ListaCiclicita AS
    SELECT Codice, Descrizione FROM TabVarie WHERE IDTabella = '004' ORDER BY Codice;
CREATE VIEW ListaPeriodizzazioni AS
    SELECT Codice, Descrizione FROM TabVarie WHERE IDTabella = '003' ORDER BY Codice;
CREATE VIEW ListaQualifiche AS
    SELECT Codice, Descrizione FROM TabVarie WHERE IDTabella = '002' ORDER BY Codice;
CREATE VIEW ListaQPiramidali AS
    SELECT Q_NUMB, Q_NAME, Q_MNEM, Q_PAUS, Q_PIRC1, Q_PIRC2, Q_PIRC3, Q_PIRC4, Q_PIRC5, Q_PIRC6, Q_PIRC7, Q_PIRR1, Q_PIRR2, Q_PIRR3, Q_PIRR4, Q_PIRR5, Q_PIRR6, Q_PIRR7, Q_PIRVE, Q_PIRRE
    FROM TabQualita ORDER BY CAST(Q_NUMB AS INTEGER), Q_NUMB;
CREATE VIEW ListaQCorLun AS
    SELECT Q_NUMB, Q_NAME, Q_MNEM, Q_PAUS, Q_CORC1, Q_CORC2, Q_CORR1, Q_CORR2, Q_CORSE, Q_CORVE, Q_CORRE, Q_LUNC1, Q_LUNC2, Q_LUNR1, Q_LUNR2, Q_LUNSE, Q_LUNVE, Q_LUNRE
    FROM TabQualita ORDER BY CAST(Q_NUMB AS INTEGER), Q_NUMB;
