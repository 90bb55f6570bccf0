#pragma once

// The large catalog the benchmarks work on: brands x device types x models,
// each device library with the same number of IR functions carrying NEC
// bursts, as a catalog document.
#include "model/CSLibrary.h"

#include <json/value.h>

#include <string>

namespace BenchCatalog
{

struct Shape {
    int brands = 50;
    int typesPerBrand = 4;
    int modelsPerType = 5; // 1,000 device libraries
    int functionsPerLibrary = 100;
    // Each device type of a brand a name of its own ("Type 0" on, across the
    // catalog) instead of the four below in turn.
    bool ownTypeNames = false;
};

// An NEC frame: leader, address, inverted address, command, inverted command,
// stop bit ending the burst.
inline std::string NecBurst(int address, int command)
{
    std::string text = "[38000]9000-4500 ";
    const auto addByte = [&](int value) {
        for (int bit = 0; bit < 8; ++bit)
            text += (value >> bit) & 1 ? "560-1690 " : "560-560 ";
    };
    addByte(address);
    addByte(~address & 0xFF);
    addByte(command);
    addByte(~command & 0xFF);
    text += "560-65535 ";
    return text;
}

// One function's object, as a saved catalog holds it.
inline Json::Value FunctionObject(int address, int id)
{
    Json::Value function(Json::objectValue);
    function["data"] = NecBurst(address & 0xFF, id);
    function["id"] = id;
    function["description"] = "";
    function["checksum"] = "0";
    function["delay"] = 0.0;
    function["show"] = 1;
    function["min"] = 1;
    return function;
}

// Brands "Brand 0" on, device types Television, Blu-Ray, AV-Receiver and
// Satellite in turn (or "Type 0" on), models "Model-0" on, functions 1 on by
// their standard names.
inline Json::Value GeneratedCatalog(const Shape &shape = Shape())
{
    Json::Value document;
    document["libraryName"] = "Bench_IR.lib";
    document["libraryType"] = "IR";
    document["libraryFormat"] = "qh";
    static const char *const typeNames[] = {"Television", "Blu-Ray", "AV-Receiver", "Satellite"};
    int modelNumber = 0, typeNumber = 0;
    for (int b = 0; b < shape.brands; ++b) {
        Json::Value &brand = document["libraries"][b];
        brand["brand"] = "Brand " + std::to_string(b);
        brand["expand"] = true;
        for (int t = 0; t < shape.typesPerBrand; ++t, ++typeNumber) {
            Json::Value &type = brand["deviceTypes"][t];
            type["dtype"] = shape.ownTypeNames ? "Type " + std::to_string(typeNumber) : typeNames[t % 4];
            type["expand"] = false;
            for (int m = 0; m < shape.modelsPerType; ++m, ++modelNumber) {
                Json::Value &model = type["models"][m];
                model["model"] = "Model-" + std::to_string(modelNumber);
                model["delay"] = 0.02;
                model["comment"] = "generated";
                Json::Value &functions = model["extkeys"];
                for (int f = 1; f <= shape.functionsPerLibrary; ++f)
                    functions[CSLibrary::GetFunctionName(f).toStdString()] = FunctionObject(modelNumber, f);
            }
        }
    }
    return document;
}

} // namespace BenchCatalog
