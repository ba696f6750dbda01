{ naïve café € }
