// Выгрузка прайс-листа из файла DBF в CSV для сайта.
var fso = new ActiveXObject("Scripting.FileSystemObject");

function quote(value) {
    var text = String(value);
    if (text.indexOf(";") >= 0 || text.indexOf("\"") >= 0) {
        return "\"" + text.replace(/"/g, "\"\"") + "\"";
    }
    return text;
}

function exportPrices(rows, path) {
    var out = fso.CreateTextFile(path, true);
    try {
        for (var i = 0; i < rows.length; i++) {
            var row = rows[i];
            if (row.price <= 0)
                continue;
            out.WriteLine(quote(row.code) + ";" + quote(row.name) + ";" + row.price.toFixed(2));
        }
    } finally {
        out.Close();
    }
}

exportPrices([{ code: "0001", name: "Гвозди 100 мм", price: 12.5 }], "prices.csv");
